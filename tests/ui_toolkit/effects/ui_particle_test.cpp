/*
 * Builds a small window with an effect of two nested emitters and checks how UIParticle plays,
 * scales and sorts them. Make returns the component before a frame has run, so a test can act
 * before the effect starts or step the driver first. The helpers read only the outer emitter,
 * whose loop of 1.5 s sets the times the tests wait. Count hands each play a callback that raises
 * one shared counter, so a missing or doubled completion shows in its value.
 */
#include "ui_toolkit/effects/ui_particle.h"

#include "framework/time/timer_manager.h"
#include "support/framework_test.h"

namespace game {
namespace {

class UIParticleTest : public test::FrameworkTest {
 protected:
  static UIParticle& Make(const std::string& attributes = "") {
    // With rate 0 and a burst of 4, one loop gives exactly four particles, and a life of 9 s keeps
    // them alive through the checks. The scale of 7 is there to be overwritten by the effect.
    Node& window = Build(fmt::format(R"(
      <node name="window" sorting="guide 1">
        <node name="target" sorting="top 10"/>
        <node name="other"/>
        <node name="effect">
          <UIParticle {}/>
          <node name="long" scale="7"><ParticleEmitter duration="1.5" burst="4" rate="0" life="9"/>
            <node name="inner"><ParticleEmitter duration="0.5"/></node>
          </node>
        </node>
      </node>)",
                                     attributes));
    return *window.GetInChildren<UIParticle>();
  }
  static ParticleEmitter& emitter() { return Find("long").Require<ParticleEmitter>(); }
  static bool playing() { return emitter().running() && emitter().emitting(); }
  Handler<> Count() {
    return {&root(), [this] { ++completions; }};
  }

  int completions = 0;
};

TEST_F(UIParticleTest, APlayBeforeTheStartRunsItsLoopsThenStopsAndCallsBack) {
  Make().Play(2, Count());
  driver.Frames(2);
  EXPECT_EQ(emitter().particleCount(), 4u);
  // Two loops of 1.5 s end at 3 s: 2.9 s is just short of it, and 0.4 s more is past it.
  driver.Wait(2.9);
  EXPECT_TRUE(playing());
  driver.Wait(0.4);
  EXPECT_FALSE(playing());
  EXPECT_EQ(completions, 1);
}

TEST_F(UIParticleTest, AReplayCallsBackOnceAndAnEndlessPlayNever) {
  UIParticle& effect = Make();
  driver.Frames(2);
  EXPECT_FALSE(playing());
  effect.Play(1, Count());
  // The second call replaces the first play along with its callback, so one completion is counted,
  // not two.
  effect.Play(1, Count());
  driver.Wait(2);
  effect.Play(0, Count());
  driver.Wait(5);
  EXPECT_TRUE(playing());
  EXPECT_EQ(completions, 1);
}

TEST_F(UIParticleTest, DisablingOrDestroyingStopsItAndRemovesItsClock) {
  // The Id names the effect's timer, which lets the test look for it in TimerManager. A play cut
  // short must not call back, so the counter is still zero after 2 s, longer than the loop of 1.5
  // s.
  for (const bool autoPlay : {false, true}) {
    UIParticle& effect = Make(fmt::format(R"(Id="fx" AutoPlay="{}")", autoPlay));
    effect.Play(1, Count());
    driver.Frames(2);
    effect.node().SetActive(false);
    EXPECT_FALSE(TimerManager::Get("fx"));
    effect.node().SetActive(true);
    EXPECT_EQ(playing(), autoPlay);

    // In the first round this leaves the node inactive, so Play is also tried on a disabled
    // effect; in the second round the node is active.
    effect.node().SetActive(autoPlay);
    effect.Play(1, Count());
    Find("window").Destroy();
    driver.Frames();
    EXPECT_FALSE(TimerManager::Get("fx"));
  }
  driver.Wait(2);
  EXPECT_EQ(completions, 0);
}

TEST_F(UIParticleTest, AnEmitterOnItsOwnNodeCanPlayAgain) {
  Node& node = Build(R"(<node name="long"><ParticleEmitter/><UIParticle/></node>)");
  driver.Frames(2);
  EXPECT_FALSE(playing());
  node.Require<UIParticle>().Play(1, Count());
  EXPECT_TRUE(playing());
  driver.Wait(1.2);
  EXPECT_EQ(completions, 1);
}

TEST_F(UIParticleTest, ItShrinksOnlyOnScreensNarrowerThanNineToSixteen) {
  UIParticle& effect = Make(R"(ScaleFactor="2")");
  driver.Frames(2);
  engine().screen().width = 1080;
  // 1080 by 2340 is 0.4615 wide per unit of height against 0.5625 for 9:16, so the factor 2
  // becomes 2 * 0.4615 / 0.5625 = 1.641. At 1920 and 1440 the screen is as wide or wider, and the
  // factor stays 2.
  for (const auto& [height, scale] : {std::pair(2340, 1.641), {1920, 2}, {1440, 2}}) {
    engine().screen().height = height;
    effect.Play(0);
    EXPECT_NEAR(Find("long").scale.x, scale, 0.001) << height;
    // The inner emitter sits below the scaled one, so an equal world scale shows that the factor
    // is not applied twice.
    EXPECT_NEAR(Find("inner").worldScale().y, scale, 0.001) << height;
  }
}

TEST_F(UIParticleTest, ItSortsByItsWindowItsOwnSettingsOrItsTarget) {
  Make(R"(SortingLayerName="default" SortingOrder="3")");
  driver.Frames(2);
  EXPECT_EQ(Find("long").sorting, (Sorting{SortingLayer::Default, 3}));

  StartEngine();
  UIParticle& effect = Make(R"(ParticleTarget="target")");
  driver.Frames(2);
  EXPECT_EQ(Find("long").sorting, (Sorting{SortingLayer::Guide, 5}));
  effect.SetParticlePosition(UIParticle::ParticlePositionType::BehindTarget);
  // The target has order 10 in its layer: behind it gives 8, in front gives 12.
  EXPECT_EQ(Find("long").sorting, (Sorting{SortingLayer::Top, 8}));
  effect.SetParticlePosition(UIParticle::ParticlePositionType::InFrontOfTarget);
  EXPECT_EQ(Find("inner").sorting, (Sorting{SortingLayer::Top, 12}));
  effect.SetParticleTarget(&Find("other"));
  // This target has no sorting of its own, so the order starts from the 5 that the window gave,
  // plus 2 for being in front. The former target ends up with no sorting, though the layout gave
  // it one.
  EXPECT_EQ(Find("long").sorting, (Sorting{SortingLayer::Guide, 7}));
  EXPECT_FALSE(Find("target").sorting);

  StartEngine();
  Build(R"(<node name="bare"><UIParticle/><node name="alone"><ParticleEmitter/></node></node>)");
  driver.Frames(2);
  EXPECT_FALSE(Find("alone").sorting) << "with no window above, its emitters are left as they are";
}

}  // namespace
}  // namespace game
