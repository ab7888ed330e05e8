/*
 * Checks delayed callbacks, clip and scale animation, touch lookup, polygon tests, weighted draws
 * and enum names on an engine that the driver steps. As frames pass at the driver's call, the
 * exact frame in which something runs can be asserted. The timing tests let their callbacks append
 * a letter to one shared string, whose text then shows what ran and in which order.
 */
#include "framework/util/game_util.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "support/engine_test.h"

namespace game {
namespace {

class GameUtilTest : public test::EngineTest {
 protected:
  // The callback holds a pointer to the fixture, so it must not outlive the test.
  GameUtil::Callback Note(char letter) {
    return [this, letter] { notes += letter; };
  }
  static Component& NewHost() { return root().AddChild().Add<Component>(); }

  std::string notes;
};

TEST_F(GameUtilTest, DelaysFollowGameTimeUnlessToldOtherwise) {
  // Scale 0 halts game time, so the wait below lets the unscaled delay run out and leaves the
  // scaled one at its start.
  Time::Instance().scale = 0;
  // A delay of 0 runs inside the call, so nothing is left to wait for or to cancel.
  EXPECT_FALSE(GameUtil::RunDelay(0, Note('0')).pending());
  EXPECT_EQ(notes, "0");
  GameUtil::RunDelay(0.5, Note('g'));
  GameUtil::RunDelayIgnoreTimeScale(0.5, Note('r'));
  GameUtil::CancelRunDelay(GameUtil::RunDelay(0.5, Note('x')));
  driver.Wait(1);
  Time::Instance().scale = 1;
  // Half a second is 30 frames of 1/60 s: after 29 the scaled callback is still due, and one more
  // runs it.
  driver.Frames(29);
  EXPECT_EQ(notes, "0r");
  driver.Frames(1);
  EXPECT_EQ(notes, "0rg");
}

TEST_F(GameUtilTest, FramesAreCountedExactly) {
  // The bars mark the frames. 0 runs inside the call, before the first bar; 1 runs in the first
  // frame and 3 in the third, whatever the order of asking.
  for (const int frames : {3, 1, 0}) GameUtil::RunNextFrame(frames, Note(static_cast<char>('0' + frames)));
  for (int frame = 0; frame < 3; ++frame) {
    notes += '|';
    driver.Frames(1);
  }
  EXPECT_EQ(notes, "0|1||3");
}

TEST_F(GameUtilTest, AnActionIsDroppedWithItsHost) {
  Component& destroyed = NewHost();
  Component& hidden = NewHost();
  GameUtil::RunDelay(destroyed, 0.5, Note('d'));
  GameUtil::RunDelay(hidden, 0.5, Note('h'));
  GameUtil::RunDelay(NewHost(), 0.5, Note('k'));
  driver.Wait(0.2);
  GameUtil::DestroySceneObject(destroyed);
  GameUtil::SetActiveEx(hidden, false);
  // On an inactive host even a callback for 0 frames is refused, where it would otherwise run at
  // once.
  EXPECT_FALSE(GameUtil::RunNextFrame(hidden, 0, Note('i')).pending());
  // Showing the host again does not bring back the delay dropped when it was hidden, so no h is
  // noted.
  GameUtil::SetActiveEx(hidden, true);
  driver.Wait(1);
  EXPECT_EQ(notes, "k");
}

TEST_F(GameUtilTest, ALoopingClipIsAwaitedOnceAndAMissingOneNotAtAll) {
  Node& hero = Build(R"(<node><Animator figure="UI/Home/Heroes/hero_1"/></node>)");
  Animator& animator = GameUtil::InstantiateAndActive(hero.Require<Animator>(), root());
  const std::string clip(animator.clipName());
  // An unknown clip name gives a task that is already done, so an awaiting caller goes straight
  // on.
  EXPECT_TRUE(GameUtil::PlaySkeletonAniAsync(animator, "no such clip").done());

  const Task<> played = GameUtil::PlaySkeletonAniAsync(animator, clip);
  ASSERT_TRUE(driver.WaitFor([&] { return !animator.playing(); }, 20));
  driver.Frames(2);
  EXPECT_TRUE(played.done());
  // The handler that awaited the end must be gone, or it would run again at the next playing of
  // the clip.
  EXPECT_TRUE(animator.onComplete.empty());

  const Task<> cut = GameUtil::PlaySkeletonAniAsync(animator, clip);
  GameUtil::DestroySceneObject(animator.node());
  driver.Frames(1);
  // Neither pending nor done means cancelled: the task ends with its animator instead of waiting
  // for ever or passing for a finished clip.
  EXPECT_FALSE(cut.pending() || cut.done());
}

TEST_F(GameUtilTest, TheScaleLoopRestsBeforeEachCycleUntilItIsKilled) {
  Node& icon = root().AddChild();
  GameUtil::DoScaleLoop(icon, {1, 1}, {3, 3}, 0.5, 1);
  // One sample each half second. A cycle takes 3 s: 1 s of rest at 1, then up to 3, back to 1, up
  // to 2 and back to 1 in 0.5 s each. The ninth sample, at 4.5 s, is the peak of the second cycle.
  for (const float expected : {1, 1, 3, 1, 2, 1, 1, 1, 3}) {
    driver.Frames(30);
    EXPECT_NEAR(icon.scale.x, expected, 0.05);
  }
  KillTweens(icon);
  driver.Wait(2);
  // Killing the tween leaves the icon at the scale it had, not at the start value.
  EXPECT_NEAR(icon.scale.x, 3, 0.05);
}

TEST_F(GameUtilTest, ATouchFindsTheFrontGraphicWhoseCanvasIsOnTheLayers) {
  const auto cover = [](Node& parent) -> Graphic& {
    Node& node = parent.AddChild();
    node.Stretch();
    return node.Add<Graphic>();
  };
  Graphic& back = cover(root());
  Graphic& front = cover(back.node());
  const Vec2 offScreen{5000, -5000};
  const std::array<std::string_view, 1> flatOnly = {"UI"};
  GameUtil::SetLayer(front.node(), "3DUI");
  // The front graphic is found although its own layer is not asked for, since it still belongs to
  // the canvas of the root.
  EXPECT_EQ(GameUtil::GetTouchOnUI(offScreen, flatOnly), &front);
  // Sorting of its own makes the front node a canvas, and now its layer 3DUI counts: a search on
  // UI alone passes through to the back.
  front.node().sorting.emplace();
  EXPECT_EQ(GameUtil::GetTouchOnUI(offScreen, flatOnly), &back);
  EXPECT_EQ(GameUtil::GetTouchOnUI(GameUtil::UI_BLOCK_LAYERS), &front);
  Input::Instance().enabled = false;
  EXPECT_FALSE(GameUtil::IsTouchOnUI(GameUtil::UI_BLOCK_LAYERS));
}

TEST_F(GameUtilTest, APolygonHoldsItsLowerEdgeButNotItsUpperEdgeOrItsNotch) {
  // A square of side 4 with a notch cut from the top down to (2, 2). At height 3 the notch spans x
  // from 1.5 to 2.5, so (2, 3) is outside and (3, 3) inside. (1, 2) and (-1, 2) lie level with the
  // notch's tip, where a crossing counted twice would turn the answer round.
  std::vector<Vec2> notched = {{0, 0}, {4, 0}, {4, 4}, {3, 4}, {2, 2}, {1, 4}, {0, 4}};
  const std::pair<Vec2, bool> cases[] = {{{2, 0}, true}, {{0.5, 4}, false}, {{2, 3}, false}, {{1, 2}, true},
                                         {{3, 3}, true}, {{-1, 2}, false},  {{5, 1}, false}};
  // The second round walks the same corners in reverse, as the answer must not depend on the
  // winding.
  for (int winding = 0; winding < 2; ++winding, std::ranges::reverse(notched)) {
    for (const auto& [point, inside] : cases) {
      EXPECT_EQ(GameUtil::IsInPolygon(point, notched), inside) << point.x << ", " << point.y;
    }
  }
  EXPECT_FALSE(GameUtil::IsInPolygon({}, {}));
}

TEST_F(GameUtilTest, DrawsFollowTheWeights) {
  const std::map<char, float> rates = {{'a', 1}, {'b', 0}, {'c', 3}};
  std::map<char, int> drawn;
  // The weights add up to 4, so a is due 4000 * 1 / 4 = 1000 times. The margin of 100 is more than
  // three standard deviations of about 27.
  for (int i = 0; i < 4000; ++i) ++drawn[GameUtil::HitRates(rates).value()];
  EXPECT_NEAR(drawn['a'], 1000, 100);
  EXPECT_EQ(drawn['b'], 0);
  // When no weight is above 0 the last index is the answer; an empty list has no index and gives
  // -1.
  EXPECT_EQ(GameUtil::HitRates(std::vector<float>{0, 0, 0}), 2);
  EXPECT_EQ(GameUtil::HitRates(std::vector<float>{}), -1);
}

TEST_F(GameUtilTest, AnEnumIsKnownByItsExactName) {
  EXPECT_EQ(GameUtil::Str2Enum<Keep>("World", {{"Local", Keep::Local}, {"World", Keep::World}}), Keep::World);
  EXPECT_ANY_THROW(GameUtil::Str2Enum<Keep>("world", {{"World", Keep::World}}));
}

}  // namespace
}  // namespace game
