/*
 * Presses the debug panel's buttons in the running game and checks what they change in the
 * player's data, the device's settings, the save file or the windows on screen. The fixture opens
 * the panel over the home screen before each test. Some buttons fold the panel away, and tests
 * that need it afterwards unfold it with btnDebug. The waits between steps matter, since a button
 * takes one tap in half a second and saves and windows need time to follow.
 */
#include "app/debug/debug_layer.h"

#include <regex>

#include "app/debug/video_record.h"
#include "config/config_mgr.h"
#include "framework/events/game_global.h"
#include "framework/prefs/prefs_manager.h"
#include "framework/time/time_util.h"
#include "framework/windows/ui_root.h"
#include "home/home_fixture.h"
#include "modes/judge/state/judge_data.h"
#include "modes/judge/window/judge_layer.h"
#include "platform_bridge/ads/video_manager.h"
#include "ui_toolkit/text/text_ex.h"

namespace game::test {
namespace {

constexpr char kRecordKey[] = "reward_video_times";

// The panel's buttons, pressed on the real game at home, as a developer would.
class DebugLayerTest : public HomeTest {
 protected:
  DebugLayerTest() {
    DebugLayer::Show();
    driver.Wait(0.5);
  }

  void Press(const std::string& button) {
    driver.Tap(button);
    // Each button takes one tap in half a second.
    driver.Wait(0.5);
  }
  // Rows that are switched off are skipped, so the size counts only the lines on show.
  static std::vector<std::string> LogLines() {
    std::vector<std::string> lines;
    for (const Node& line : Find("logContent").children())
      if (line.activeSelf()) lines.push_back(line.Require<TextEx>().text());
    return lines;
  }
  static Preferences& prefs() { return Engine::Instance().preferences(); }
  // Read from the storage on each call, so that two calls can be compared to see whether the file
  // has changed.
  std::string SaveFile() { return storage.Read(dataFolder.path() / PrefsManager::SaveFileName).bytes; }
};

TEST_F(DebugLayerTest, TheGradeButtonsStayWithinOneToThirteenAndResetTheStateWithTwoLogLines) {
  struct Case {
    int grade;
    const char* button;
    int expected;
  };
  // 13 and 1 are the ends, where a press leaves the grade alone but still resets the state; 12 and
  // 7 show an ordinary step each way.
  const Case cases[] = {{13, "btnAutoLevelAddGrade", 13},
                        {12, "btnAutoLevelAddGrade", 13},
                        {1, "btnAutoLevelSubGrade", 1},
                        {7, "btnAutoLevelSubGrade", 6}};
  // Captures the text behind the clock time, so that the comparison does not depend on when the
  // press came.
  const std::regex stamped(R"(\d\d:\d\d:\d\d  (.*))");
  for (const Case& c : cases) {
    player().autoLevelGrade = c.grade;
    // State and count start away from zero, so that the zeros expected below show the reset.
    player().autoLevelState = 2;
    player().autoLevelCurStateCnt = 4;
    const size_t before = LogLines().size();
    Press(c.button);
    EXPECT_EQ(player().autoLevelGrade, c.expected) << c.button << " from " << c.grade;
    EXPECT_EQ(player().autoLevelState, 0);
    EXPECT_EQ(player().autoLevelCurStateCnt, 0);
    const std::vector<std::string> lines = LogLines();
    // An assert, because the lines at `before` and `before + 1` are read next.
    ASSERT_EQ(lines.size(), before + 2);
    std::smatch grade, state;
    ASSERT_TRUE(std::regex_match(lines[before], grade, stamped)) << lines[before];
    ASSERT_TRUE(std::regex_match(lines[before + 1], state, stamped)) << lines[before + 1];
    EXPECT_EQ(grade[1], "当前段位:" + std::to_string(c.expected));
    EXPECT_EQ(state[1], "当前状态已经重置为0,次数也为0");
  }
  EXPECT_TRUE(LogLines().front().starts_with(TimeUtil::FormatDateTime(TimeUtil::ServerTime(), "HH:")))
      << "stamped with the server's time";
  Snap("debug_panel_log");
}

TEST_F(DebugLayerTest, TheRewindMovesTheVideoRecordBackExactlyADayAtEachPress) {
  const int limit = ConfigMgr::Instance().GetOnlineConf().GetRewardAdLimit();
  const int64_t now = TimeUtil::ServerTime();
  // The record is a count of videos and a server time in seconds, joined by "_". A count at the
  // limit, dated now, uses up the day.
  prefs().SetString(kRecordKey, std::to_string(limit) + "_" + std::to_string(now));
  ASSERT_FALSE(VideoManager::HasRewardTimes()) << "today's videos are used up";
  Press("btnChangeTime");
  // A day is 86400 seconds: a time of 1700000000 becomes 1699913600, and the count stays.
  EXPECT_EQ(prefs().GetString(kRecordKey), std::to_string(limit) + "_" + std::to_string(now - 86400));
  EXPECT_TRUE(VideoManager::HasRewardTimes()) << "they count as yesterday's";
  Press("btnChangeTime");
  EXPECT_EQ(prefs().GetString(kRecordKey), std::to_string(limit) + "_" + std::to_string(now - 2 * 86400));
}

TEST_F(DebugLayerTest, ARecordThatIsNotTwoWholeNumbersStaysAsItIs) {
  // In turn: no separator, an empty time, an empty count, letters in either part, a third part, a
  // space, a count beyond a 32-bit int, and a time so low that taking off a day would pass the
  // lowest 64-bit number.
  for (const std::string bad : {"3", "3_", "_1700000000", "x_1700000000", "3_17000000x0", "3_1700000000_5",
                                "3_ 1700000000", "99999999999_1700000000", "3_-9223372036854775807"}) {
    prefs().SetString(kRecordKey, bad);
    Press("btnChangeTime");
    EXPECT_EQ(prefs().GetString(kRecordKey), bad);
  }
  prefs().DeleteKey(kRecordKey);
  Press("btnChangeTime");
  EXPECT_FALSE(prefs().HasKey(kRecordKey)) << "no record, nothing made up";
}

TEST_F(DebugLayerTest, ClearingEmptiesTheDevicesSettingsAndStopsSavingButLeavesTheSave) {
  prefs().SetInt("some_flag", 1);
  const std::string before = SaveFile();
  // Shows first that a raised change reaches the file; without this, the unchanged file at the end
  // would prove nothing.
  player().level += 1;
  Events().OnLocalDataChanged.Raise();
  driver.Wait(0.5);
  const std::string saved = SaveFile();
  ASSERT_NE(saved, before) << "the save follows a change until the clearing";

  Press("btnClearUserData");
  EXPECT_FALSE(prefs().HasKey("some_flag"));
  EXPECT_EQ(storage.Read(dataFolder.path() / "preferences.json").bytes.find("some_flag"), std::string::npos)
      << "gone from the disk too";
  player().level += 1;
  Events().OnLocalDataChanged.Raise();
  driver.Wait(0.5);
  EXPECT_EQ(SaveFile(), saved) << "nothing more is saved in this run, and the save is still there";
}

TEST_F(DebugLayerTest, TheAdButtonsStepAsideForATestAdAndARewardedOneCountsInTheDaysVideos) {
  struct Case {
    const char* button;
    const char* kind;
    int videosAfter;
  };
  // Without a record the rewarded ad brings the count to 1. The second case expects 1 again
  // because the other kind of ad is not counted, so the cases depend on their order.
  prefs().DeleteKey(kRecordKey);
  for (const Case& c : {Case{"btnRwardAds", "激励视频", 1}, Case{"btnInterAds", "插屏广告", 1}}) {
    // The first ad's button folded the panel away, so the second round opens it again.
    if (!Shows("groupContent")) driver.TapAt(Find("DebugLayer").Find("btnDebug")->worldPosition());
    driver.Wait(0.5);
    Press(c.button);
    EXPECT_FALSE(Shows("groupContent")) << c.button;
    ASSERT_TRUE(driver.WaitFor([] { return root().FindDescendant("AdCard") != nullptr; }, 5)) << c.button;
    EXPECT_TRUE(driver.Sees(c.kind));
    ASSERT_TRUE(driver.WaitFor([] { return root().FindDescendant("AdCard") == nullptr; }, 10));
    driver.Wait(0.5);
    const std::optional<VideoRecord> record = ReadVideoRecord(prefs().GetString(kRecordKey));
    ASSERT_TRUE(record) << c.button;
    EXPECT_EQ(record->count, c.videosAfter) << c.button;
  }
}

TEST_F(DebugLayerTest, TheUpdateButtonStepsAsideForTheUpdateNotice) {
  Press("btnUpdate");
  EXPECT_FALSE(Shows("groupContent"));
  EXPECT_TRUE(driver.WaitFor([] { return root().FindDescendant("UpdateNoticePanel") != nullptr; }, 5));
}

TEST_F(DebugLayerTest, FinishingEndsOnlyALevelOnAnOpenLevelScreen) {
  const int level = player().level;
  Press("btnFinishCurRound");
  driver.Wait(2);
  EXPECT_TRUE(Shows(home())) << "at home nothing happens";
  Press("btnClose");
  driver.Tap("开 始");
  WaitForLevel();
  Snap("debug_panel_closed_on_level");
  driver.TapAt(Find("DebugLayer").Find("btnDebug")->worldPosition());
  driver.Wait(0.5);
  Press("btnFinishCurRound");
  // The same press that did nothing at home now passes the level, which may take a while to show
  // in the player's data.
  EXPECT_TRUE(driver.WaitFor([&] { return player().level == level + 1; }, 20)) << "the level is passed";
}

TEST_F(DebugLayerTest, TheJudgeButtonSetsTheCountOnlyWhileTheJudgeWindowIsThere) {
  // Any value but 20 would do, so that a count set without the window would be noticed.
  JudgeData::Ins().CorrectCnt = 3;
  Press("btnFinishJudge");
  EXPECT_EQ(JudgeData::Ins().CorrectCnt, 3) << "no judge window";
  Press("btnClose");
  JudgeLayer::Show();
  // A press before the window hangs under gameUI would only repeat the case above.
  ASSERT_TRUE(driver.WaitFor([] { return UIRoot::instance()->gameUI->Find("JudgeLayer") != nullptr; }, 10));
  driver.Wait(1);
  driver.TapAt(Find("DebugLayer").Find("btnDebug")->worldPosition());
  driver.Wait(0.5);
  Press("btnFinishJudge");
  EXPECT_EQ(JudgeData::Ins().CorrectCnt, 20) << "the next right answer completes the quiz";
}

}  // namespace
}  // namespace game::test
