#include <gtest/gtest.h>

#include "modes/challenge/finish/challenge_finish_layer.h"
#include "modes/challenge/rank/challenge_rank_items.h"
#include "modes/challenge/screen/in_challenge.h"

namespace game {
namespace {

// The three captions of a time: the top bar's half-width colon, the finish window's full-width one, and the
// rank row's colon and space. Each tips over to "超过30分" at its own second.
TEST(ChallengeTimeTextsTest, EachCaptionHasItsOwnColonAndItsOwnLimit) {
  struct Case {
    int64_t seconds;
    const char* bar;
    const char* finish;
    const char* row;
  };
  const Case cases[] = {
      {-5, "用时:00分00秒", "用时：00分00秒", "用时: -5秒"},
      {0, "用时:00分00秒", "用时：00分00秒", "用时: 0秒"},
      {59, "用时:00分59秒", "用时：00分59秒", "用时: 59秒"},
      {60, "用时:01分00秒", "用时：01分00秒", "用时: 1分0秒"},
      {125, "用时:02分05秒", "用时：02分05秒", "用时: 2分5秒"},
      {1799, "用时:29分59秒", "用时：29分59秒", "用时: 29分59秒"},
      {1800, "用时:超过30分", "用时：30分00秒", "用时: 30分0秒"},
      {1801, "用时:超过30分", "用时：超过30分", "用时: 超过30分"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(ChallengeHeadBar::DurationText(c.seconds), c.bar);
    EXPECT_EQ(ChallengeFinishLayer::TimeText(c.seconds), c.finish);
    EXPECT_EQ(DailyRankItem::DurationText(c.seconds), c.row);
  }
}

}  // namespace
}  // namespace game
