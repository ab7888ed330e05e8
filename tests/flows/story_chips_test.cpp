#include "app/start_up.h"
#include "data/init_mark.h"
#include "data/player_data.h"
#include "framework/windows/ui_manager.h"
#include "rewards/collection/chips/chip_data.h"
#include "rewards/collection/scratch/chip_receive_layer.h"
#include "rewards/collection/stories/idiom_coll_layer.h"
#include "rewards/popup/item_receive_layer.h"
#include "sandbox/game_server.h"
#include "support/game_test.h"

namespace game {
namespace {

// Daily challenges won against the local server, their scratch cards rubbed by hand, and the story that
// their four chips complete paid once.
class StoryChipsFlow : public test::GameTest {
 protected:
  StoryChipsFlow() { Settle(); }

  void Settle() {
    StartUpLinks::Instance().showHome = nullptr;
    StartUpLinks::Instance().showFirstLevel = nullptr;
    WaitForData();
    driver.Wait(1);
    PlayerData::Instance().level = 8;
  }
  static ChipReceiveLayer* Card() { return root().GetInChildren<ChipReceiveLayer>(Among::All); }
  sandbox::GameServer& server() { return *app().localServer(); }
  // What the home hub does when it is made.
  void Sync() {
    const auto sync = ChipData::Instance().SyncChipInfo();
    ASSERT_TRUE(driver.WaitFor([&] { return !sync.pending(); }));
  }
  // A finished challenge's card, opened as the finish window does, rubbed until it opens and confirmed.
  void WinAndRub() {
    server().AwardChallengeChip(InitMark::Instance().userId);
    Sync();
    UIManager::ShowUI(ChipReceiveLayer::UIPATH);
    driver.Wait(1);
    const Rect cover = Find("GrayUpImg").worldBounds();
    for (int i = 0; i < 8 && !Card()->isOpened(); ++i) {
      const float y = cover.min.y + 10 + static_cast<float>(i) * (cover.height() - 20) / 7;
      driver.Drag({cover.min.x - 20, y}, {cover.max.x + 20, y}, 0.4);
    }
    ASSERT_TRUE(Card()->isOpened());
    driver.Wait(0.8);
    driver.Tap("ConformBtn");
    driver.Wait(0.5);
    ASSERT_EQ(Card(), nullptr);
  }
};

TEST_F(StoryChipsFlow, FourRubbedCardsCompleteAStoryWhoseRewardIsPaidOnce) {
  for (int i = 0; i < 4; ++i) WinAndRub();
  Sync();
  for (int position = 1; position <= 4; ++position)
    EXPECT_EQ(ChipData::Instance().getChipCnt(1, position), 1);
  const int energy = PlayerData::Instance().energy;

  UIManager::ShowUI(IdiomCollLayer::UIPATH);
  driver.Wait(1);
  Snap("story_complete");
  driver.Tap("story_1/GetPowerBtn");
  driver.Wait(1);
  EXPECT_EQ(PlayerData::Instance().energy, energy + 10);
  EXPECT_TRUE(ChipData::Instance().hasIdiomRewarded(1));
  EXPECT_FALSE(Find("story_1").FindDescendant("GetPowerBtn")->activeSelf());
  EXPECT_TRUE(Find("story_1").FindDescendant("ShowStoryBtn")->activeSelf());
  ASSERT_NE(ItemReceiveLayer::instance(), nullptr) << "the popup shows the story's energy";
  driver.Tap("btnNormal");
  ASSERT_TRUE(driver.WaitFor([] { return ItemReceiveLayer::instance() == nullptr; }));
  EXPECT_EQ(PlayerData::Instance().energy, energy + 10) << "the popup only shows what the claim granted";
  Snap("story_rewarded");

  // After a restart the server's copy says so too, and asking again pays nothing.
  StartGame();
  Settle();
  Sync();
  EXPECT_TRUE(ChipData::Instance().hasIdiomRewarded(1));
  ChipData::Instance().GotRewordIdioms->erase(1);
  const auto again = ChipData::Instance().getIdiomReward(1);
  ASSERT_TRUE(driver.WaitFor([&] { return !again.pending(); }));
  EXPECT_FALSE(again.result());
  EXPECT_EQ(PlayerData::Instance().energy, energy + 10) << "as the login's pull from the server says";
  EXPECT_TRUE(ChipData::Instance().hasIdiomRewarded(1)) << "the server's word that it was paid is taken";
}

}  // namespace
}  // namespace game
