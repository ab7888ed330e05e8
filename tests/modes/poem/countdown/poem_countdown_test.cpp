/*
 * Shows the poem mode's countdown, boat and bird layouts and checks what they look like at chosen
 * moments. The countdown cases start the node's own TimerTool, let the driver's clock run for a
 * stated number of seconds, then read the label, the bar and the red frame back from the node
 * tree. The boat and bird cases compare positions and scales with values taken shortly after the
 * layout appeared, so the lengths of the waits matter.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/ui/image.h"
#include "framework/assets/assets_manager.h"
#include "framework/time/timer_tool.h"
#include "modes/poem/countdown/poem_group_time.h"
#include "support/framework_test.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {
namespace {

// The countdown display over a 60 s level, driven by its own timer as the run drives it.
class PoemCountdownTest : public test::FrameworkTest {
 protected:
  // The tests start the timer themselves, since one of them needs 20 s instead of 60.
  PoemCountdownTest() : display(Show("PoemDuel/PoemTime")) {
    display.Require<PoemGroupTime>().Init();
    display.Require<PoemGroupTime>().Appear();
  }

  TimerTool& timer() { return display.Require<TimerTool>(); }
  std::string seconds() const { return display.FindDescendant("labelCd")->Require<TextEx>().text(); }
  const Image& bar() const { return display.FindDescendant("imgTime")->Require<Image>(); }
  Node& frame() const { return *display.FindDescendant("groupRedFrame"); }
  static SpritePtr Bar(const std::string& name) {
    return AssetsManager::Load<Sprite>("Assets/Res/Textures/ui/" + name + ".png");
  }

  // Seconds from now on the level's clock.
  void Run(double seconds) { driver.Wait(seconds); }

  Node& display;
};

TEST_F(PoemCountdownTest, TheBarTurnsOrangeAtHalfAndRedBelowAQuarterWithTheFrameBeating) {
  timer().StartTimer(60);
  EXPECT_EQ(seconds(), "60");
  EXPECT_EQ(bar().sprite, Bar("bar_fill"));
  EXPECT_FLOAT_EQ(bar().fillAmount, 1);
  EXPECT_FALSE(frame().activeSelf());

  struct Step {
    double at;
    std::string bar;
    bool frame;
  };
  double now = 0;
  // The samples lie 0.1 to 0.2 s on either side of the two changes: half of 60 s is reached at 30,
  // and a quarter is left at 45.
  for (const Step& step : {Step{29.9, "bar_fill", false}, Step{30.2, "bar_fill_orange", false},
                           Step{44.9, "bar_fill_orange", false}, Step{45.2, "bar_fill_red", true}}) {
    // step.at counts from the start while Run takes a length, so the second step waits 30.2 - 29.9
    // = 0.3 s.
    Run(step.at - now);
    now = step.at;
    EXPECT_EQ(bar().sprite, Bar(step.bar)) << step.at;
    EXPECT_NEAR(bar().fillAmount, (60 - step.at) / 60, 0.01) << step.at;
    EXPECT_EQ(frame().activeSelf(), step.frame) << step.at;
  }
  // At 45.2 s there are 14.8 s left, which must read 14 and not 15.
  EXPECT_EQ(seconds(), "14") << "whole seconds, cut toward zero";
  Snap("poem_countdown_red");
  EXPECT_FLOAT_EQ(frame().scale.x, 1.2f) << "the frame rests a second before it beats";
  Run(1.0);
  EXPECT_LT(frame().scale.x, 1.19f) << "and then beats";

  Run(14.5);
  EXPECT_EQ(seconds(), "0") << "the last second";
  Run(0.6);
  EXPECT_EQ(seconds(), "0");
  EXPECT_FLOAT_EQ(bar().fillAmount, 0);
  EXPECT_TRUE(frame().activeSelf()) << "the time-out keeps the frame";

  timer().StartTimer(60);
  EXPECT_EQ(seconds(), "60") << "a continue shows the full time at once";
  EXPECT_EQ(bar().sprite, Bar("bar_fill"));
  EXPECT_FALSE(frame().activeSelf());
  EXPECT_FALSE(engine::IsTweening(frame()));
}

TEST_F(PoemCountdownTest, APauseHoldsTheTimeAndAnExitStopsTheFrame) {
  timer().StartTimer(20);
  // 16 of 20 s leave 4, below the quarter of 5 s, so the red frame must be up before the pause is
  // tried.
  Run(16);
  ASSERT_TRUE(frame().activeSelf());
  timer().Pause();
  Run(30);
  timer().Continue();
  // 16.1 s have counted, so 3.9 s are left. Had the 30 s pause counted too, the time would be
  // over.
  Run(0.1);
  EXPECT_EQ(seconds(), "3") << "the paused time does not count";

  timer().Pause();  // as a solved line does
  display.Require<PoemGroupTime>().Disappear();
  Run(0.3);
  EXPECT_TRUE(frame().activeSelf()) << "until the widget has gone";
  Run(0.3);
  EXPECT_FALSE(frame().activeSelf());
  EXPECT_FALSE(engine::IsTweening(frame()));
  EXPECT_FLOAT_EQ(display.alpha, 0);
  EXPECT_FLOAT_EQ(display.FindDescendant("groupCoolDown")->scale.x, 0);
}

TEST_F(PoemCountdownTest, TheBoatRisesFiveUnitsAQuarterTurnInWhileItsWavesShrink) {
  Node& boat = Show("PoemDuel/PoemBoat");
  Node& hull = *boat.FindDescendant("groupBoat");
  Node& wave = *boat.FindDescendant("waveBack");
  // The start values are read after one frame, when the motion may already have begun; the
  // tolerances below leave room for that.
  driver.Frames(1);
  const Vec2 start = hull.worldPosition();
  const Vec2 waveStart = wave.scale;
  Run(0.5);
  // Driven by frame time, so within a frame of a quarter turn.
  EXPECT_NEAR(hull.worldPosition().y - start.y, 5, 0.3);
  EXPECT_NEAR(hull.worldPosition().x, start.x, 0.01);
  EXPECT_NEAR(wave.scale.x, waveStart.x - 0.2, 0.02);
  EXPECT_NEAR(boat.FindDescendant("waveFront")->scale.y, wave.scale.y, 1e-4)
      << "every wave from the first one's scale";
  // This brings the boat to 1.5 s, three quarters of a 2 s turn, where the hull is at its lowest.
  Run(1.0);
  EXPECT_NEAR(hull.worldPosition().y - start.y, -5, 0.3) << "and sinks as far";
  Show("PoemDuel/PoemBird").anchoredPosition = {0, 300};
  Run(3);
  Snap("poem_boat_bird");
}

TEST_F(PoemCountdownTest, TheBirdClimbsFromRightToLeftAndStartsAgainAboveItsEnd) {
  Node& sky = Show("PoemDuel/PoemBird");
  Node& bird = *sky.FindDescendant("aniBird");
  driver.Frames(2);
  EXPECT_TRUE(bird.Require<engine::Animator>().playing());
  const Vec2 start = bird.localPosition();
  EXPECT_GT(start.x, sky.size().x / 2 + 100) << "it starts beyond the right side";
  Run(2);
  EXPECT_LT(bird.localPosition().x, start.x);
  EXPECT_GT(bird.localPosition().y, start.y);
  float highest = bird.localPosition().y;
  bool restarted = false;
  for (int i = 0; i < 400 && !restarted; ++i) {
    Run(0.1);
    // Being back within 20 units of the starting x counts as a restart. The bird must therefore be
    // farther left than that by the first check, 2.1 s in, or the loop would end at once with too
    // low a height.
    restarted = bird.localPosition().x > start.x - 20;
    if (!restarted) highest = std::max(highest, bird.localPosition().y);
  }
  EXPECT_TRUE(restarted);
  EXPECT_NEAR(highest, 90, 2) << "it turns back once past its end height";
}

}  // namespace
}  // namespace game
