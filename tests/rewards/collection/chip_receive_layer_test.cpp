/*
 * Opens the scratch card as a window, rubs its cover with drags and follows the chip into the
 * store, the badge and the server. The card is opened in two ways: a chip index as argument is
 * granted on opening, while an empty argument shows the store's pending chip, which has been
 * claimed by the time the cover is rubbed open. For the second way the server must award a chip
 * and the store must sync before the card opens. A card without a valid chip closes itself.
 */
#include "rewards/collection/scratch/chip_receive_layer.h"

#include <nlohmann/json.hpp>

#include <sstream>

#include "collection_test.h"
#include "data/init_mark.h"
#include "data/player_data.h"
#include "data/red_dot_mgr.h"
#include "engine/io/file.h"
#include "framework/windows/ui_manager.h"
#include "rewards/collection/chips/chip_data.h"
#include "rewards/collection/collection_links.h"
#include "sandbox/game_server.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {
namespace {

class ChipReceiveLayerTest : public CollectionTest {
 protected:
  static ChipData& chips() { return ChipData::Instance(); }
  // Null once the card has closed, which the tests use to see that it is gone.
  static ChipReceiveLayer* Card() { return root().GetInChildren<ChipReceiveLayer>(Among::All); }
  static int Badge() { return RedDotMgr::Instance().Get(RedDotType::GetStoryChip); }
  // The cover is made of small cells that rubbing switches off, so the active ones are what is
  // left to rub.
  static int CellsLeft() {
    int left = 0;
    for (Node& cell : Find("GrayUpImg").children()) left += cell.activeSelf() ? 1 : 0;
    return left;
  }
  void Open(std::any args = {}) {
    UIManager::ShowUI(ChipReceiveLayer::UIPATH, std::move(args));
    driver.Wait(1);
  }
  // Strokes across the cover, from the bottom up, until the card opens or the strokes run out.
  void Rub(int strokes = 7) {
    // Measured once before the strokes, because the cover is hidden when the card opens.
    const Rect cover = Find("GrayUpImg").worldBounds();
    for (int i = 0; i < strokes && Card() && !Card()->isOpened(); ++i) {
      // Seven strokes span the cover: the first runs 10 above the bottom edge and the seventh, at
      // six sixths of the height less 20, runs 10 below the top.
      const float y = cover.min.y + 10 + static_cast<float>(i) * (cover.height() - 20) / 6;
      driver.Drag({cover.min.x - 20, y}, {cover.max.x + 20, y}, 0.4);
    }
  }
};

TEST_F(ChipReceiveLayerTest, AChipIndexIsGrantedAtOnceAndRubbingRevealsItsCharacter) {
  const int badge = Badge();
  Open(23);
  EXPECT_EQ(chips().getChipCntByIdx(23), 1) << "granted before any rubbing";
  EXPECT_EQ(Badge(), badge + 1);
  EXPECT_EQ(Find("WordImg").Require<TextEx>().text(), "添");
  EXPECT_EQ(CellsLeft(), 625);
  EXPECT_TRUE(Find("GuideAnim").activeSelf()) << "the hint shows once the cover is ready";
  Look("chip_card");

  const Rect cover = Find("GrayUpImg").worldBounds();
  driver.Drag({cover.min.x, cover.min.y + 40}, {cover.max.x, cover.min.y + 40}, 0.4);
  // One stroke clears some cells but is not enough to open the card.
  EXPECT_LT(CellsLeft(), 625);
  EXPECT_FALSE(Card()->isOpened());
  Snap("chip_card_rubbing");
  Rub();
  ASSERT_TRUE(Card()->isOpened());
  // Fewer than a fifth of the 625 cells are left when the card is open.
  EXPECT_LT(CellsLeft(), 125);
  EXPECT_FALSE(Find("GrayUpImg").activeSelf());
  driver.Wait(0.8);
  EXPECT_TRUE(Find("ConformBtn").activeInHierarchy());
  Snap("chip_card_open");

  driver.Tap("ConformBtn");
  driver.Wait(0.2);
  EXPECT_EQ(Card(), nullptr);
  // The confirm grants no second copy. The badge still rises again: one for the grant at opening
  // and one for the landing.
  EXPECT_EQ(chips().getChipCntByIdx(23), 1);
  EXPECT_EQ(Badge(), badge + 2) << "the flight's landing adds one more";
}

TEST_F(ChipReceiveLayerTest, TheChallengeChipIsClaimedOnTheServerAndTheNextIsAnnounced) {
  PlayerData::Instance().level = 8;
  // The award is made on the server alone, so the store knows the chip only after the sync.
  const int chip = app().localServer()->AwardChallengeChip(InitMark::Instance().userId);
  Await(chips().SyncChipInfo());
  EXPECT_EQ(chips().CurrentChip, chip);
  Open();
  EXPECT_EQ(Find("WordImg").Require<TextEx>().text(), ChipData::getChipWordOfIdx(chip));
  Rub();
  EXPECT_TRUE(Card()->isOpened());
  EXPECT_EQ(chips().CurrentChip, 0);
  EXPECT_EQ(chips().getChipCntByIdx(chip), 1);
  EXPECT_NE(chips().NextChip, 0) << "the claim's reply announces the next chip";

  // The server's copy, which replaces ours, has it too.
  chips().HasGotChips.reset();
  Await(chips().SyncChipInfo());
  EXPECT_EQ(chips().getChipCntByIdx(chip), 1);
}

// Once the claimed chip is in, the user service learns how many of the first ten stories are whole and how
// many chips are owned, copies counted.
TEST_F(ChipReceiveLayerTest, AClaimedChipTellsTheUserServiceTheStoriesAndChipsOwned) {
  PlayerData::Instance().level = 8;
  const int chip = app().localServer()->AwardChallengeChip(InitMark::Instance().userId);
  Await(chips().SyncChipInfo());
  ASSERT_EQ(chips().CurrentChip, chip);
  // Story 1 whole, story 2 with one character twice, and story 15 whole, which is past the counted ten.
  for (const int owned : {11, 12, 13, 14, 21, 21, 151, 152, 153, 154})
    ASSERT_TRUE(chips().ReceiveChip(owned));
  ASSERT_TRUE(chips().HasIdiomFinished(15));
  Open();
  Rub();
  ASSERT_TRUE(Card()->isOpened());
  driver.Wait(1);

  // Later entries overwrite earlier ones, so the last properties sent are the ones checked.
  std::optional<nlohmann::json> told;
  std::istringstream lines(engine::ReadFile(dataFolder.path() / "analytics_events.jsonl").value_or(""));
  for (std::string line; std::getline(lines, line);) {
    const nlohmann::json entry = nlohmann::json::parse(line);
    if (entry["type"] == "profile_set" && entry["properties"].contains("collect_chip"))
      told = entry["properties"];
  }
  ASSERT_TRUE(told.has_value()) << "no user properties after the chip";
  // The ten chips received above include 21 twice, and both copies count.
  EXPECT_EQ((*told)["collect_chip"], 11) << "ten before and the claimed one";
  // Story 2 has one of its four characters, so even the claimed chip could not complete it.
  EXPECT_EQ((*told)["collect_idiom"], 1) << "only story 1 of the first ten is whole";
}

TEST_F(ChipReceiveLayerTest, ACardWithNoChipToShowClosesAndGrantsNothing) {
  int menusBack = 0;
  CollectionLinks::Instance().reShowMenu = [&menusBack] { ++menusBack; };
  // Chip 95 has no such place in its story, 9991 has no story, and the empty argument finds no
  // pending chip.
  const std::any cases[] = {std::any(95), std::any(9991), std::any()};
  for (const std::any& args : cases) {
    Open(args);
    EXPECT_EQ(Card(), nullptr);
    EXPECT_EQ(OpenWindows(), 0);
  }
  EXPECT_EQ(menusBack, 3) << "the player is taken back as by the confirm";
  // The map may be unset or empty; both mean that nothing was granted.
  EXPECT_FALSE(chips().HasGotChips && !chips().HasGotChips->empty());

  // A pending chip that no story has is cleared by the claim rather than closing every later card.
  InitMark::Instance().hasNetwork = false;
  // Story 7 has no seventh place, so this chip can't be shown. The card closes, but the pending
  // chip is cleared as well.
  chips().SetNextChip(77);
  Open();
  EXPECT_EQ(Card(), nullptr);
  EXPECT_EQ(chips().CurrentChip, 0);
}

}  // namespace
}  // namespace game
