/*
 * Checks the challenge's top bar on a small screen of its own: the running time it shows, and how
 * long the home button is held back. The start time and the opening time live outside the bar, so
 * each test writes them itself.
 */
#include "framework/events/event_bus.h"
#include "framework/time/time_util.h"
#include "modes/challenge/screen/in_challenge.h"
#include "modes/challenge/state/challenge_data.h"
#include "support/window_test.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {
namespace {

// The challenge screen's top bar on a screen of its own.
class ChallengeHeadBarTest : public test::WindowTest {
 protected:
  ChallengeHeadBar& Place() {
    Build(R"(<node name="Screen" inset="0"><EventBus/>
               <node name="bar" size="360 84"><ChallengeHeadBar durationLabel="label"/>
                 <node name="label" inset="0"><TextEx/></node></node></node>)",
          gameUI());
    driver.Frames(2);
    return Find("bar").Require<ChallengeHeadBar>();
  }
  static std::string Shown() { return Find("label").Require<TextEx>().text(); }
};

TEST_F(ChallengeHeadBarTest, CountsFromTheServersStartAndPassesHalfAnHour) {
  // 1798 seconds, two short of the half hour at which the caption stops counting.
  ChallengeData::Instance().info.startTime = TimeUtil::ServerTime() - (29 * 60 + 58);
  Place();
  EXPECT_EQ(Shown(), "用时:29分58秒");
  driver.Wait(1);
  EXPECT_EQ(Shown(), "用时:29分59秒");
  driver.Wait(1);
  EXPECT_EQ(Shown(), "用时:超过30分");
  // The difference is now about minus 40 seconds, which has to show as zero.
  ChallengeData::Instance().info.startTime = TimeUtil::ServerTime() + 40;
  driver.Frames(1);
  EXPECT_EQ(Shown(), "用时:00分00秒") << "a start ahead of this clock";
}

TEST_F(ChallengeHeadBarTest, HomeIsDroppedUntilMoreThanASecondAfterTheScreenOpened) {
  ChallengeHeadBar& bar = Place();
  int homes = 0;
  Find("Screen").Require<EventBus>().RegisterEvent("back_home", &root(), [&homes] { ++homes; });
  InChallenge::showTime() = TimeUtil::ServerTime();
  bar.OnClickHome();
  // One second is still too early; the click after two seconds is the first to count.
  driver.Wait(1);
  bar.OnClickHome();
  EXPECT_EQ(homes, 0);
  driver.Wait(1);
  bar.OnClickHome();
  EXPECT_EQ(homes, 1);
}

}  // namespace
}  // namespace game
