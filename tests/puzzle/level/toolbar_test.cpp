#include "puzzle/level/toolbar.h"

#include "platform_bridge/ads/video_manager.h"
#include "puzzle/board/cells/tile_actor.h"
#include "puzzle/board/tiles_manager.h"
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
  EXPECT_GE(actions, 1);
  EXPECT_EQ(player().tipCnt, hints);
  EXPECT_TRUE(Tracked("use_tip").empty());
}

TEST_F(ToolbarTest, WithNoHintLeftAVideoEarnsOneForFree) {
  int adStarts = 0, adEnds = 0, earned = 0;
  Events().OnTipAdStart.Add(&root(), [&adStarts] { ++adStarts; });
  Events().OnTipAdEnd.Add(&root(), [&adEnds] { ++adEnds; });
  Events().OnTipAdvertisementShowed.Add(&root(), [&earned] { ++earned; });
  ASSERT_TRUE(driver.WaitFor([] { return VideoManager::isInited(); }, 10));
  player().tipCnt = 0;
  ASSERT_TRUE(board().CanMakeHint());
  driver.Tap("btnHint");
  ASSERT_TRUE(driver.WaitFor([&adEnds] { return adEnds > 0; }, 20));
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

TEST_F(ToolbarTest, TheLevelsOwnButtonCountsDownToTheNextGoldLevel) {
  EXPECT_TRUE(player().IsGoldOpen());
  const int distance = player().GoldLevelCD();
  EXPECT_TRUE(Find("btnGold").activeSelf());
  EXPECT_FALSE(Find("btnHelp").activeSelf());
  EXPECT_FALSE(Find("btnFestival").activeSelf());
  if (distance > 0) {
    EXPECT_EQ(Find("labelGoldCd").Require<TextEx>().text(), std::to_string(distance) + "关");
  } else {
    EXPECT_TRUE(Find("labelCurGold").activeSelf());
  }
  bus().FireEvent("on_gold_init", 4);
  EXPECT_EQ(Find("labelCurGold").Require<TextEx>().text(), "4");
}

}  // namespace
}  // namespace game
