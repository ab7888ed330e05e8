/*
 * Drives the story collection window and the fable reader over it through real taps and waits.
 * Each test first sets up the shared chip data, then opens the window and reads the cells back by
 * node name, a cell being "story_" plus its story number. Chips are numbered by story and
 * character, so 23 is the third character of story 2. The later tests follow the marks of new
 * chips and the badge through the closing of both windows, and measure the reader against the
 * length of its text.
 */
#include "rewards/collection/stories/idiom_coll_layer.h"

#include <nlohmann/json.hpp>

#include "collection_test.h"
#include "data/player_data.h"
#include "data/red_dot_mgr.h"
#include "engine/ui/label.h"
#include "framework/windows/ui_manager.h"
#include "rewards/collection/chips/chip_data.h"
#include "rewards/collection/stories/idiom_story_cell.h"
#include "rewards/collection/stories/idiom_story_layer.h"
#include "rewards/collection/stories/idiom_story_word.h"

namespace game {
namespace {

class IdiomCollLayerTest : public CollectionTest {
 protected:
  static ChipData& chips() { return ChipData::Instance(); }
  // Null once the window is gone, which is how the closing test tells that it was destroyed.
  static IdiomCollLayer* Collection() { return root().GetInChildren<IdiomCollLayer>(Among::All); }
  static IdiomStoryCell& Cell(int sid) {
    return Find("story_" + std::to_string(sid)).Require<IdiomStoryCell>();
  }
  // A part of a story's cell, by its path below the cell.
  static Node& Part(int sid, const std::string& path) {
    Node* part = Find("story_" + std::to_string(sid)).Find(path);
    // A missing part throws with its path, so a renamed node fails the test by name and not as a
    // null dereference.
    if (!part) throw std::runtime_error("no part " + path);
    return *part;
  }
  // Looks at the part's own flag alone, whatever its parents are set to.
  static bool Shown(int sid, const std::string& path) { return Part(sid, path).activeSelf(); }
  static int Badge() { return RedDotMgr::Instance().Get(RedDotType::GetStoryChip); }
  void Open() {
    UIManager::ShowUI(IdiomCollLayer::UIPATH);
    driver.Wait(1);
  }
};

TEST_F(IdiomCollLayerTest, CellsShowWhatIsOwnedAndTheListScrollsToTheLowestNewChip) {
  // Story 1 has all four characters, the third of them three times. Story 2 has only its first,
  // and story 3 is rewarded with no chips counted at all.
  chips().LoadFromChallengeData(
      nlohmann::json::parse(R"({"rewardIdiom":[3],"got":{"11":1,"12":1,"13":3,"14":1,"21":1}})"));
  // Chip 41 comes before 23, so a list that scrolled to the first chip received would stop at
  // story 4 and fail the check on story 2 below.
  chips().ReceiveChip(41);
  chips().ReceiveChip(23);
  Open();
  ASSERT_EQ(Collection()->cells().size(), 20u);

  const IdiomStoryCell& complete = Cell(1);
  EXPECT_TRUE(complete.finished() && !complete.rewarded());
  EXPECT_TRUE(Shown(1, "GetPowerBtn") && !Shown(1, "ShowStoryBtn") && !Shown(1, "TipObj"));
  EXPECT_TRUE(Shown(1, "FinishImage"));
  // Three copies of chip 13: one fills the character and two are left over, hence "+2". A single
  // copy, as for word1, shows no count.
  EXPECT_EQ(Part(1, "word3/Count/CountText").Require<Label>().text(), "+2");
  EXPECT_TRUE(Shown(1, "word3/Count") && !Shown(1, "word1/Count"));
  // The scale is sampled twice, a quarter of a second apart, and only has to differ.
  const float pulse = Part(1, "GetPowerBtn").scale.x;
  driver.Wait(0.25);
  EXPECT_NE(Part(1, "GetPowerBtn").scale.x, pulse) << "the energy button pulses";

  // Story 2 has chips 21 and 23, the new one marked; 22 and 24 are covered.
  EXPECT_TRUE(Shown(2, "TipObj") && !Shown(2, "GetPowerBtn") && !Shown(2, "FinishImage"));
  EXPECT_TRUE(Shown(2, "word3/RedPoint") && !Shown(2, "word1/RedPoint"));
  EXPECT_TRUE(!Shown(2, "mask1") && Shown(2, "mask2") && !Shown(2, "mask3") && Shown(2, "mask4"));

  // Rewarded: every character open whatever the counts, and the reader instead of the reward.
  EXPECT_TRUE(Shown(3, "ShowStoryBtn") && !Shown(3, "GetPowerBtn"));
  for (const auto& word : Cell(3).words()) EXPECT_TRUE(word->IsHave());

  // Story 2's cell at the top of the view.
  const Rect view = Find("ThisScrollRect").worldBounds();
  // World y grows upwards, so max.y is the top edge. The cell may lie up to 14 units from the top
  // of the view.
  EXPECT_NEAR(Find("story_2").worldBounds().max.y, view.max.y - 0, 14);
  Snap("story_collection");
}

TEST_F(IdiomCollLayerTest, WithNoNewChipTheListStaysAtTheTop) {
  Open();
  const Rect view = Find("ThisScrollRect").worldBounds();
  EXPECT_NEAR(Find("story_1").worldBounds().max.y, view.max.y, 14);
  for (int sid = 1; sid <= 20; ++sid) EXPECT_TRUE(Shown(sid, "TipObj")) << sid;
  Snap("story_collection_empty");
}

TEST_F(IdiomCollLayerTest, AClaimThatFailsLeavesTheButtonWorking) {
  // Granted here only, so the server refuses the claim.
  for (const int chip : {11, 12, 13, 14}) chips().ReceiveChip(chip);
  Open();
  driver.Tap("story_1/GetPowerBtn");
  EXPECT_TRUE(driver.Sees("无法连接，请检查网络"));
  // A refused claim must not mark the story as rewarded locally, or the button would give way to
  // the reader.
  EXPECT_FALSE(chips().hasIdiomRewarded(1));
  EXPECT_TRUE(Shown(1, "GetPowerBtn"));
  // Keeps the two taps well apart, so that the second check speaks for the second tap and not for
  // the message of the first.
  driver.Wait(3.5);
  driver.Tap("story_1/GetPowerBtn");
  EXPECT_TRUE(driver.Sees("无法连接，请检查网络")) << "bound again after the failure";
}

TEST_F(IdiomCollLayerTest, TheReaderShowsTheFableAndClosingClearsTheMarks) {
  // Story 2 counts as rewarded, which puts the reader's button in its cell, while chip 21 supplies
  // the new mark and the badge.
  chips().LoadFromChallengeData(nlohmann::json::parse(R"({"rewardIdiom":[2],"got":{}})"));
  chips().ReceiveChip(21);
  const int badge = Badge();
  ASSERT_GT(badge, 0);
  Open();
  driver.Tap("story_2/ShowStoryBtn");
  driver.Wait(0.8);
  ASSERT_NE(root().GetInChildren<IdiomStoryLayer>(Among::All), nullptr);
  EXPECT_TRUE(driver.Sees("楚国有几个门客得到一壶酒"));
  Snap("story_reader");
  // The path starts at the window's name because both open windows have a content/closeBtn.
  driver.Tap("IdiomStoryLayer/content/closeBtn");
  driver.Wait(0.2);
  EXPECT_EQ(root().GetInChildren<IdiomStoryLayer>(Among::All), nullptr);
  // Closing the reader empties the list of new chips but leaves the badge as it was. The badge
  // drops to 0 only after the collection itself is closed.
  EXPECT_TRUE(chips().NewGetChipList.empty());
  EXPECT_EQ(Badge(), badge);
  driver.Tap("IdiomCollLayer/content/closeBtn");
  driver.Wait(0.2);
  EXPECT_EQ(Collection(), nullptr);
  EXPECT_EQ(Badge(), 0);
}

TEST_F(IdiomCollLayerTest, TheReaderIsAsLongAsItsFableSoNothingIsCutAndNoStretchIsLeftEmpty) {
  constexpr float kMostUnder = 130;
  // The shortest fable, one of middle length and the longest.
  chips().LoadFromChallengeData(nlohmann::json::parse(R"({"rewardIdiom":[6,2,4],"got":{}})"));
  Open();
  float shortScroll = 0;
  for (const int sid : {6, 2, 4}) {
    SCOPED_TRACE(sid);
    // Opens the reader directly with the cell as its argument, so the cell need not be scrolled
    // into view and tapped.
    UIManager::ShowUI(IdiomStoryLayer::UIPATH, Ref(Cell(sid)));
    driver.Wait(0.8);
    Node& reader = root().GetInChildren<IdiomStoryLayer>(Among::All)->node();
    Label& story = reader.FindDescendant("Story")->Require<Label>();
    const Rect scroll = reader.FindDescendant("content")->worldBounds();
    // The text runs down from the top of its label: with the top at 100 and a preferred height of
    // 300 it ends at -200.
    const float textBottom = story.node().worldBounds().max.y - story.PreferredHeight();
    EXPECT_GE(textBottom, story.node().worldBounds().min.y - 1) << "the fable is cut";
    EXPECT_GT(textBottom - scroll.min.y, 0);
    EXPECT_LT(textBottom - scroll.min.y, kMostUnder) << "an empty stretch under the fable";
    EXPECT_GE(scroll.min.y, -568) << "the scroll runs off the screen";
    // Story 6 has to come first in the loop, since its height is what story 4 is compared with.
    if (sid == 6) shortScroll = scroll.height();
    if (sid == 4) EXPECT_GT(scroll.height(), shortScroll) << "a longer fable, a longer scroll";
    // The old reader must be gone before the next round, or the search by type could find it
    // again.
    reader.Destroy();
    driver.Frames();
  }
}

}  // namespace
}  // namespace game
