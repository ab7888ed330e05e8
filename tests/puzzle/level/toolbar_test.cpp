/*
 * Drives the toolbar of a running level: the tests tap its hint and restart buttons or fire bus
 * events, then read the hint stock, the analytics file and which nodes are active. The two table
 * tests skip the taps. They set the config, the player's festival data and the level's mode, or
 * pass a distance, and call Refresh or ShowGoldButton directly.
 */
#include "puzzle/level/toolbar.h"

#include "config/config_mgr.h"
#include "engine/ui/image.h"
#include "platform_bridge/ads/video_manager.h"
#include "puzzle/board/cells/tile_actor.h"
#include "puzzle/board/tiles_manager.h"
#include "puzzle/level/level_links.h"
#include "puzzle/level/level_screen_fixture.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {
namespace {

class ToolbarTest : public test::LevelScreenTest {
 protected:
  static Toolbar& toolbar() { return Find("toolbar").Require<Toolbar>(); }
  static TilesManager& board() { return *controller().tilesManager; }
};

TEST_F(ToolbarTest, EveryButtonIsDeadFromTheEndOfTheBoardUntilItStartsAgain) {
  EXPECT_TRUE(toolbar().enabled());
  // This event disables the toolbar, and click_restart further down enables it again. The waits
  // after the taps in between give a wrongly live button time to spend a hint or open its box,
  // since the test looks for things that must not happen.
  bus().FireEvent("game_ending");
  const int hints = player().tipCnt;
  driver.Tap("btnHint");
  driver.Wait(2);
  EXPECT_EQ(player().tipCnt, hints) << "a dead hint button spends nothing";
  EXPECT_EQ(root().FindDescendant("RestartBox"), nullptr);
  driver.Tap("btnRestart");
  driver.Wait(1);
  EXPECT_EQ(root().FindDescendant("RestartBox"), nullptr);
  bus().FireEvent("click_restart");
  EXPECT_TRUE(toolbar().enabled());
}

TEST_F(ToolbarTest, AHintWithNoCellSelectedOnlyCountsAsAnAction) {
  int actions = 0;
  bus().RegisterEvent("game_action", &root(), [&actions] { ++actions; });
  board().SetSelectedTile(nullptr);
  const int hints = player().tipCnt;
  driver.Tap("btnHint");
  driver.Wait(2);
  // Only a minimum is asked for, so other game_action events during the two seconds do no harm.
  EXPECT_GE(actions, 1);
  EXPECT_EQ(player().tipCnt, hints);
  EXPECT_TRUE(Tracked("use_tip").empty());
}

TEST_F(ToolbarTest, WithNoHintLeftAVideoEarnsOneForFree) {
  int adStarts = 0, adEnds = 0, earned = 0;
  Events().OnTipAdStart.Add(&root(), [&adStarts] { ++adStarts; });
  Events().OnTipAdEnd.Add(&root(), [&adEnds] { ++adEnds; });
  Events().OnTipAdvertisementShowed.Add(&root(), [&earned] { ++earned; });
  // The tap needs the video manager ready, so its start is awaited before the stock is emptied.
  ASSERT_TRUE(driver.WaitFor([] { return VideoManager::isInited(); }, 10));
  player().tipCnt = 0;
  // The board must be able to take a hint, or the single use expected below could not come about.
  ASSERT_TRUE(board().CanMakeHint());
  driver.Tap("btnHint");
  ASSERT_TRUE(driver.WaitFor([&adEnds] { return adEnds > 0; }, 20));
  // The counts below are exact, so this leaves time for a second start or grant to show itself.
  driver.Wait(2);
  EXPECT_EQ(adStarts, 1);
  EXPECT_EQ(earned, 1);
  EXPECT_EQ(player().tipCnt, 0) << "the video's hint is not taken from the stock";
  EXPECT_EQ(player().curUseTipCnt, 1);
  const std::vector<Json> uses = Tracked("use_tip");
  ASSERT_EQ(uses.size(), 1u);
  EXPECT_EQ(uses[0]["isAd"], true);
  const std::vector<Json> videos = Tracked("vedio_ad");
  ASSERT_FALSE(videos.empty());
  EXPECT_EQ(videos[0]["kind"], "tip");
}

// Which of the level's own buttons shows, by the events that are open and the mode the level is played in.
TEST_F(ToolbarTest, TheLevelsOwnButtonFollowsTheEventsThatAreOpen) {
  struct Case {
    const char* what;
    bool goldOpen;
    bool festivalOpen;
    bool prizesLeft;
    SpecialLevelMod playedAs;
    const char* shown;
  };
  OnlineConf& conf = ConfigMgr::Instance().GetOnlineConf();
  auto& special = LevelLinks::Instance().specialLevel;
  // The link sits in a shared instance, so the wired function is kept and put back at the end. The
  // loop uses only EXPECT, which carries on after a failure, so the restore is still reached.
  const auto wired = special;
  for (const Case& c : {
           Case{"a gold level", true, false, true, SpecialLevelMod::Diamond, "btnGold"},
           Case{"gold levels closed", false, false, true, SpecialLevelMod::Normal, "btnHelp"},
           Case{"a festival level with prizes left", true, true, true, SpecialLevelMod::Festival,
                "btnFestival"},
           Case{"a festival level drawn out", true, true, false, SpecialLevelMod::Festival, "btnGold"},
           Case{"a level begun before the festival", true, true, true, SpecialLevelMod::Diamond, "btnGold"},
           Case{"drawn out with gold closed", false, true, false, SpecialLevelMod::Festival, "btnHelp"},
       }) {
    // The level played is 61: a start of 1 is behind it and one of 100000 is far ahead, which
    // closes the gold levels.
    conf.diamondLevelStart = c.goldOpen ? 1 : 100000;
    conf.festival.level = 0;
    conf.festival.timeLeft = c.festivalOpen ? 3600 : 0;
    // The lottery holds a and b. With only a gained one prize is left; with both gained the
    // festival is drawn out.
    player().festivalInfo = FestivalInfoData{
        .lotteryList = {"a", "b"},
        .gainList = c.prizesLeft ? std::vector<std::string>{"a"} : std::vector<std::string>{"a", "b"}};
    // The mode is captured by value because the link is called later, from Refresh.
    special = [mod = c.playedAs] { return SpecialLevelState{.mod = mod}; };
    toolbar().Refresh();
    // All three buttons are checked in each case, so exactly one may show.
    for (const char* button : {"btnGold", "btnHelp", "btnFestival"})
      EXPECT_EQ(Find(button).activeSelf(), std::string_view(button) == c.shown) << c.what << ": " << button;
    // While the festival or no gold level is near there is no distance: the level's own count shows.
    if (std::string_view(c.shown) == "btnGold") {
      EXPECT_TRUE(Find("labelCurGold").activeSelf()) << c.what;
      EXPECT_FALSE(Find("labelGoldCd").activeSelf()) << c.what;
    }
  }
  special = wired;
}

TEST_F(ToolbarTest, TheGoldButtonCountsDownToTheNextGoldLevelOrCountsThisOnes) {
  struct Case {
    int distance;
    const char* countdown;  // empty: the level's own count shows instead
  };
  // Distances 2 and 1 show a countdown, while 0 and -1 both fall back to the level's own count.
  for (const Case& c : {Case{2, "2关"}, Case{1, "1关"}, Case{0, ""}, Case{-1, ""}}) {
    toolbar().ShowGoldButton(c.distance);
    // An empty string starts with its terminating zero, so this is false for the last two cases.
    const bool counting = *c.countdown != 0;
    EXPECT_TRUE(Find("btnGold").activeSelf()) << c.distance;
    EXPECT_EQ(Find("labelGoldCd").activeSelf(), counting) << c.distance;
    EXPECT_EQ(Find("labelCurGold").activeSelf(), !counting) << c.distance;
    if (counting) EXPECT_EQ(Find("labelGoldCd").Require<TextEx>().text(), c.countdown);
    EXPECT_EQ(toolbar().imgGold->sprite, counting ? toolbar().spriteGoldCd : toolbar().spriteGoldCount)
        << c.distance;
  }
  // The last case left the level's own count showing; this event's argument becomes its text.
  bus().FireEvent("on_gold_init", 4);
  EXPECT_EQ(Find("labelCurGold").Require<TextEx>().text(), "4");
}

}  // namespace
}  // namespace game
