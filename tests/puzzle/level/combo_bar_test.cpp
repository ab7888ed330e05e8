/*
 * Fires the level screen's bus events at a combo bar and checks the score and best run in the
 * player data along with the nodes the bar shows. A right idiom raises the count and the score,
 * while a wrong one, a restart, a take-back, leaving or a spent countdown sets the count back to
 * zero. Config and player data are shared singletons, so each test sets the values it depends on
 * before it fires.
 */
#include "puzzle/level/combo_bar.h"

#include "config/config_mgr.h"
#include "data/player_data.h"
#include "engine/ui/image.h"
#include "framework/events/event_bus.h"
#include "framework/events/game_global.h"
#include "support/window_test.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {
namespace {

// The bar on a screen of its own, with combos from the first level unless a test says otherwise.
class ComboBarTest : public test::WindowTest {
 protected:
  ComboBarTest() {
    conf().comboStart = 1;
    conf().comboCD = 0;
    Build(
        R"(<node name="Screen" inset="0"><EventBus/><include layout="InGamePrefabs/ComboBar" name="ComboBar"/></node>)",
        gameUI());
    driver.Frames(2);
  }

  static OnlineConf& conf() { return ConfigMgr::Instance().GetOnlineConf(); }
  static PlayerData& player() { return PlayerData::Instance(); }
  static EventBus& bus() { return Find("Screen").Require<EventBus>(); }
  static ComboBar& bar() { return Find("ComboBar").Require<ComboBar>(); }
  static bool shown() { return bar().node().activeSelf(); }
  // Waits a second after the event so that its animations can settle. Tests that look at a slide
  // under way fire on the bus directly.
  void Fire(const std::string& event, const std::any& payload = {}) {
    bus().FireEvent(event, payload);
    driver.Wait(1);
  }
};

TEST_F(ComboBarTest, BelowTheComboLevelEveryRightIdiomIsTenAndNothingShows) {
  conf().comboStart = 100000;
  for (int i = 0; i < 3; ++i) Fire("group_right", false);
  EXPECT_EQ(player().finishScore, 30);
  EXPECT_EQ(player().curLevelMaxCombo, 0);
  EXPECT_FALSE(shown());
}

// The nth right idiom in a row earns 10 + (n + 1)², so the first three give 14, 19 and 26,
// together 59.
TEST_F(ComboBarTest, ThreeInARowMakeFiftyNineAndTheThirdSlidesTheBadgeIn) {
  Fire("group_right", false);
  Fire("group_right", false);
  EXPECT_TRUE(Find("groupCombo").activeSelf());
  EXPECT_EQ(Find("labelComboCount").Require<TextEx>().text(), "2");
  EXPECT_FALSE(Find("groupTime").activeSelf()) << "no countdown without a time limit";

  bus().FireEvent("group_right", false);
  driver.Frames(2);
  EXPECT_LT(Find("groupAchievement").anchoredPosition.x, -100) << "it comes in from the left";
  Snap("combo_badge_sliding");
  driver.Wait(1);
  EXPECT_EQ(Find("groupAchievement").anchoredPosition, (Vec2{0, 0}));
  EXPECT_FALSE(Find("groupCombo").activeSelf());
  EXPECT_EQ(Find("labelAchievementCount").Require<TextEx>().text(), "3");
  EXPECT_EQ(player().finishScore, 14 + 19 + 26);
  EXPECT_EQ(player().curLevelMaxCombo, 3);

  // The payload true marks a hinted idiom: it adds a flat 10, from 59 to 69, and leaves the run at
  // 3.
  Fire("group_right", true);
  EXPECT_EQ(player().finishScore, 69) << "an idiom marked as hinted counts for the score alone";
  EXPECT_EQ(bar().comboCount(), 3);
}

// One character on a crossing cell completes two idioms in one frame; a quick player completes the next one
// while the badge still slides in. The new combo must not stop the slide and leave the badge off the screen.
TEST_F(ComboBarTest, TheBadgeSettlesInPlaceWhenTheNextIdiomComesDuringItsSlide) {
  // A gap of 0 puts the fourth idiom in the same frame as the third; 0.2 puts it in the middle of
  // the slide.
  for (const double gap : {0.0, 0.2}) {
    // Ends the run of the previous pass, so that each gap starts counting from zero.
    Fire("group_wrong");
    Fire("group_right", false);
    Fire("group_right", false);
    bus().FireEvent("group_right", false);
    if (gap > 0) driver.Wait(gap);
    bus().FireEvent("group_right", false);
    driver.Wait(1);
    EXPECT_EQ(bar().comboCount(), 4) << gap;
    EXPECT_EQ(Find("groupAchievement").anchoredPosition, (Vec2{0, 0})) << gap;
    EXPECT_EQ(Find("groupAchievement").alpha, 1) << gap;
    EXPECT_TRUE(Find("labelAchievementCount").activeSelf()) << gap;
    EXPECT_EQ(Find("labelAchievementCount").Require<TextEx>().text(), "4") << gap;
  }
}

TEST_F(ComboBarTest, TheBadgeChangesItsTitleAtSixAndNine) {
  std::vector<const Sprite*> titles;
  for (int i = 1; i <= 9; ++i) {
    Fire("group_right", false);
    // Collecting starts at the third combo, so index 0 is combo 3, index 3 is combo 6 and index 6
    // is combo 9.
    if (i >= 3) titles.push_back(Find("imgAchievement").Require<Image>().sprite.get());
  }
  EXPECT_EQ(titles[0], bar().SpriteYiGuZuoQi.get());
  EXPECT_EQ(titles[3], bar().SpriteShiRuPoZhu.get());
  EXPECT_EQ(titles[6], bar().SpriteXingYunLiuShui.get());
  // Nine times the base 10, plus the squares of 2 to 10, makes 474.
  EXPECT_EQ(player().finishScore, 90 + 4 + 9 + 16 + 25 + 36 + 49 + 64 + 81 + 100);
}

TEST_F(ComboBarTest, AWrongIdiomCostsFiveButNeverGoesBelowNothing) {
  Fire("group_right", false);
  ASSERT_EQ(player().finishScore, 14);
  Fire("group_wrong");
  EXPECT_EQ(player().finishScore, 9);
  EXPECT_EQ(bar().comboCount(), 0);
  EXPECT_FALSE(shown());
  EXPECT_EQ(player().curLevelMaxCombo, 1) << "the best run stays";
  player().finishScore = 3;
  Fire("group_wrong");
  EXPECT_EQ(player().finishScore, 0);
}

TEST_F(ComboBarTest, RestartTakeBackAndLeavingEndTheRun) {
  struct Case {
    const char* event;
    int score;
    bool stillShown;
  };
  // Every event here ends the run, so each case starts again from a count of zero and its one
  // right idiom earns 14. Only the restart takes the score away, and only the take-back leaves the
  // bar on the screen.
  for (const Case& c : {Case{"game_restart", 0, false}, Case{"game_recall", 14, true},
                        Case{"back_home", 14, false}, Case{"game_finish", 14, false}}) {
    player().finishScore = 0;
    Fire("group_right", false);
    Fire(c.event);
    EXPECT_EQ(bar().comboCount(), 0) << c.event;
    EXPECT_EQ(player().finishScore, c.score) << c.event;
    EXPECT_EQ(shown(), c.stillShown) << c.event;
  }
}

TEST_F(ComboBarTest, TheCountdownEndsTheRunAndAHintVideoHoldsIt) {
  // Set after the bar was built, so the limit must be read when an idiom comes, not once at the
  // start.
  conf().comboCD = 5;
  Fire("group_right", false);
  EXPECT_TRUE(Find("groupTime").activeSelf());
  // Fire has used one of the five seconds, so the elapsed share is about 0.2; a bar showing the
  // time left would stand near 0.8 and fail.
  const float fill = Find("imgCdTiao").Require<Image>().fillAmount;
  EXPECT_GT(fill, 0.1f);
  EXPECT_LT(fill, 0.4f);

  Events().OnTipAdStart.Raise();
  driver.Wait(10);
  EXPECT_EQ(bar().comboCount(), 1) << "held while the video plays";
  Events().OnTipAdEnd.Raise();
  // The ten held seconds do not count: 1 + 3.2 makes 4.2 of 5, inside the last second, and one
  // more second passes the end.
  driver.Wait(3.2);
  EXPECT_TRUE(shown());
  EXPECT_LT(Find("groupCombo").alpha, 1) << "the counter fades in its last second";
  driver.Wait(1);
  EXPECT_EQ(bar().comboCount(), 0);
  EXPECT_FALSE(shown());

  Fire("group_right", false);
  driver.Wait(3);
  // Without the new start the run would have ended: 4 seconds have gone before the hint and 4 more
  // follow it, against a limit of 5.
  Fire("tip_update");  // a hint starts the countdown again
  driver.Wait(3);
  EXPECT_EQ(bar().comboCount(), 1);

  driver.Wait(0.5);
  ASSERT_LT(Find("groupCombo").alpha, 1);
  Fire("group_right", false);
  EXPECT_EQ(Find("groupCombo").alpha, 1) << "the next combo stops the fade";
  EXPECT_EQ(bar().comboCount(), 2);
}

}  // namespace
}  // namespace game
