/*
 * Builds small nodes carrying one effect or button behaviour, advances time by set amounts and
 * reads scale, rotation or the tree at telling moments. The looping effects begin when their node
 * is shown and stop when it is hidden, unless switched otherwise, so several tests toggle the node
 * to see what is kept and what starts over.
 */
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "support/engine_test.h"
#include "ui_toolkit/effects/lifetime_effects.h"
#include "ui_toolkit/effects/loop_effects.h"

namespace game {
namespace {

using SmallEffects = test::EngineTest;

TEST_F(SmallEffects, BreathRestsSwellsAndStartsOverWhenShownAgain) {
  Node& node = Build(R"(<node scale="2"><BreathEffect/></node>)");
  // One breath lasts 0.9 + 0.7 + 0.6 = 2.2 seconds: at rest until 0.9, full at 1.6, back by the
  // end. The second pass shows that it repeats without drifting.
  for (int breath = 0; breath < 2; ++breath) {
    driver.Wait(0.9);
    EXPECT_EQ(node.scale.x, 2);
    driver.Wait(0.7);
    EXPECT_NEAR(node.scale.x, 2.2, 0.01);
    driver.Wait(0.6);
  }
  driver.Wait(1.3);
  node.SetActive(false);
  driver.Wait(2);
  // Stopping leaves a scale of 1, not the resting 2, but the resting scale is remembered and set
  // again on showing.
  EXPECT_EQ(node.scale.x, 1);
  node.SetActive(true);
  EXPECT_EQ(node.scale.x, 2);
}

TEST_F(SmallEffects, PlayingAndStoppingByItselfCanBeSwitchedOff) {
  Node& node = Build(R"(<node><BreathEffect AutoPlay="false" AutoStop="false"/></node>)");
  EXPECT_FALSE(IsTweening(node));
  node.Require<BaseEffect>().Play();
  node.Require<BaseEffect>().SetEnabled(false);
  driver.Wait(5);
  EXPECT_TRUE(IsTweening(node));
}

TEST_F(SmallEffects, SwingSwaysAboutItsRestAngleAndStopsLeaning) {
  for (float rest : {0.f, 30.f}) {
    Node& node = Build(fmt::format(R"(<node rotation="{}"><SwingEffect/></node>)", rest));
    // A sway from side to side takes 3 seconds. With a rest angle of 30 the readings are 25, 35
    // and 25, and after the third wait the node stands at 35, where hiding it leaves it.
    for (float lean : {-5.f, 5.f, -5.f}) {
      EXPECT_NEAR(node.rotation, rest + lean, 0.01);
      driver.Wait(3);
    }
    node.SetActive(false);
    driver.Wait(1);
    EXPECT_NEAR(node.rotation, rest + 5, 0.01);
  }
}

TEST_F(SmallEffects, RotateShowsItsBackAfterHalfATurn) {
  Node& node = Build(R"(<node scale="2"><Rotate/></node>)");
  driver.Wait(0.9);
  // Edge on after a quarter turn, so the width is near 0; half a turn takes 1.8 seconds and
  // mirrors x while y stays as it was.
  EXPECT_NEAR(node.scale.x, 0, 0.1);
  driver.Wait(0.9);
  EXPECT_NEAR(node.scale.x, -2, 0.01);
  EXPECT_EQ(node.scale.y, 2);
}

TEST_F(SmallEffects, ShowWithScalePopsInEachTime) {
  Node& node = Build(R"(<node active="false"><ShowWithScale/></node>)");
  for (int time = 0; time < 2; ++time) {
    node.SetActive(true);
    EXPECT_EQ(node.scale.x, 0.6f);
    driver.Wait(0.3);
    // The pop overshoots its final size before settling, so halfway through the scale is above 1.
    EXPECT_GT(node.scale.x, 1);
    driver.Wait(0.3);
    EXPECT_EQ(node.scale.x, 1);
    node.SetActive(false);
  }
}

TEST_F(SmallEffects, ShowWithScaleStartsOverInTheMiddleOfAPop) {
  Node& node = Build("<node><ShowWithScale/></node>");
  driver.Wait(0.3);
  node.SetActive(false);
  node.SetActive(true);
  driver.Frames();
  // The scale had already passed 1 when the node was hidden; a value this low means the pop began
  // again from 0.6 and did not carry on.
  EXPECT_LT(node.scale.x, 0.8f);
}

TEST_F(SmallEffects, TheEndOfAClipDestroysTheChosenNodeOrItsOwn) {
  const auto figure = [](const std::string& attributes) {
    return R"(<node><Animator figure="UI/Home/Heroes/hero_12" clip="idle"/><AnimationAutoDestroyBehaviour )" +
           attributes + "/></node>";
  };
  const Ref<Node> stage = Build("<node>" + figure("") + "</node>");
  const Ref<Node> holder = Build("<node>" + figure(R"(toDestroy="..")") + "</node>");
  // Both must outlive the first frames, as it is the clip's end that destroys and not its start.
  driver.Frames(5);
  ASSERT_TRUE(holder);
  ASSERT_TRUE(driver.WaitFor([&] { return !holder; }));
  // Without a target the animated node destroys itself and its parent stays, now empty; with ".."
  // the parent is destroyed.
  EXPECT_EQ(stage->childCount(), 0);
}

TEST_F(SmallEffects, ButtonsDestroyAndHideWhatTheLayoutNames) {
  int reshown = 0;
  DisactiveSetter::onDisactivated().Add(&root(), [&] { ++reshown; });
  Build(R"(<node>
             <node name="idle" pos="0 200" size="100">
               <EmptyGrapic/><Destoryer/><DisactiveSetter/><Button onClick="ToDestory, ToDisactive"/>
             </node>
             <node name="close" size="100">
               <Image_NoDrawingRayCast/><Destoryer opObject="note"/><DisactiveSetter ToDisactiveObject="shop"/>
               <Button onClick="ToDestory, ToDisactive"/>
             </node>
             <node name="note"/><node name="shop"/>
           </node>)");
  const Ref<Node> note = Find("note");
  // Neither touch surface draws a single vertex, yet the taps below still reach the buttons lying
  // on them.
  EXPECT_TRUE(engine().Paint().vertices.empty());
  driver.Tap("idle");
  // The idle button calls the same two actions but names no target, so they log nothing and raise
  // no event.
  EXPECT_FALSE(Logged("object"));
  EXPECT_EQ(reshown, 0);

  driver.Tap("close");
  EXPECT_FALSE(note);
  EXPECT_FALSE(Find("shop").activeSelf());
  EXPECT_EQ(reshown, 1);
  EXPECT_TRUE(Logged("object destory, object name=note"));
  EXPECT_TRUE(Logged("object set dis active, object name=shop"));
}

}  // namespace
}  // namespace game
