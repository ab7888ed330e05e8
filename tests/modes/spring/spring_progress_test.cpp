/*
 * Checks the two functions behind the Spring panel's texts: the countdown for a number of seconds,
 * and the name, count and goal of the phase that a state stands for. Both get all they need as
 * arguments, so no game is started.
 */
#include "modes/spring/spring_progress.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(SpringCountdown, ShowsDaysHoursAndMinutesWithTwoDigitsAndDropsTheSeconds) {
  // The first case is 93784 seconds. Seconds are cut, not rounded: 59 still shows 00 minutes.
  const struct {
    int64_t seconds;
    const char* shown;
  } cases[] = {
      {((1 * 24 + 2) * 60 + 3) * 60 + 4, "活动倒计时：01天02小时03分"},
      {7 * 24 * 3600, "活动倒计时：07天00小时00分"},
      {59, "活动倒计时：00天00小时00分"},
      {((12 * 24 + 23) * 60 + 59) * 60, "活动倒计时：12天23小时59分"},
  };
  for (const auto& each : cases) EXPECT_EQ(SpringCountdown(each.seconds), each.shown) << each.seconds;
}

TEST(SpringProgress, EachPhaseCountsItsOwnProgressAndTheLastStatesNone) {
  // The goals differ, as do the counts 3 and 40, so a mix-up of the phases shows.
  ConfTheSpring conf;
  conf.nianMax = 10;
  conf.fireworksMax = 100;
  const auto nian = SpringProgressOf(SpringState::StateOne, conf, 3, 40);
  ASSERT_TRUE(nian);
  EXPECT_TRUE(nian->nianPhase);
  EXPECT_EQ(nian->name, "驱赶进度");
  EXPECT_EQ(nian->value, 3);
  EXPECT_EQ(nian->max, 10);
  EXPECT_FLOAT_EQ(nian->Fraction(), 0.3f);

  const auto fire = SpringProgressOf(SpringState::StateTwo, conf, 10, 40);
  ASSERT_TRUE(fire);
  EXPECT_FALSE(fire->nianPhase);
  EXPECT_EQ(fire->name, "收集进度");
  EXPECT_EQ(fire->value, 40);
  EXPECT_EQ(fire->max, 100);

  EXPECT_FALSE(SpringProgressOf(SpringState::End, conf, 10, 100));
  EXPECT_FALSE(SpringProgressOf(SpringState::Close, conf, 0, 0));
  // The fraction stops at 1, and a goal of 0 counts as reached instead of dividing by zero.
  EXPECT_FLOAT_EQ((SpringProgress{.value = 250, .max = 100}.Fraction()), 1.f) << "a server's overshoot";
  EXPECT_FLOAT_EQ((SpringProgress{.value = 0, .max = 0}.Fraction()), 1.f) << "a phase without a goal";
}

}  // namespace
}  // namespace game
