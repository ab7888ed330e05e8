/*
 * Covers the companions' book: the order of portraits within a chapter, how met and unmet ones
 * look, the card with a companion's story, and scrolling to one on opening. The player's wives
 * list drives it, where an id repeated is a companion met more than once. The tests fill that
 * list, or the handbook config, before Open, so that the book is built from it. Cells are found by
 * id, which keeps the checks free of where a portrait ends up.
 */
#include "home/wife_book/wife_layer.h"

#include "data/progress/progress_test.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "home/wife_book/wife_book_rules.h"
#include "home/wife_book/wife_cell.h"
#include "home/wife_book/wife_display_layer.h"

namespace game {
namespace {

TEST(WifeBookRules, MetCompanionsComeFirstWithTheirCountsThenTheRestInTheChaptersOrder) {
  // The first list is the chapter, the second what the player owns. 7 is owned three times and 5
  // once, yet 5 leads because the chapter's order decides among the met ones. 9 is not in this
  // chapter and is dropped.
  const std::vector<wife_book::Entry> order = wife_book::Order({5, 6, 7, 8}, {7, 9, 7, 5, 7});
  std::vector<std::pair<int, int>> seen;
  seen.reserve(order.size());
  for (const auto& entry : order) seen.emplace_back(entry.id, entry.count);
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{5, 1}, {7, 3}, {6, 0}, {8, 0}}));
}

class WifeLayerTest : public test::ProgressTest {
 protected:
  void Open(std::optional<int> wifeId = std::nullopt) {
    WifeLayer::Show(wifeId);
    driver.Wait(1);
  }
  static Node& Cell(int id) { return Find("wife_" + std::to_string(id)); }
  static WifeCell& CellOf(int id) { return *Cell(id).Get<WifeCell>(); }
  static bool CardOpen() { return root().GetInChildren<WifeDisplayLayer>(Among::All) != nullptr; }
  // How far below the top of the book's view a node's top edge stands.
  static float BelowTop(const Node& target) {
    const Node& view = Find("ThisScrollRect");
    // Heights grow upwards here, so a positive result means that the node starts below the view's
    // top edge.
    return view.worldBounds().max.y - target.worldBounds().max.y;
  }
};

TEST_F(WifeLayerTest, OwnedPortraitsShowTheirCountAndTheRestAreSilhouettesWithAHint) {
  // Companion 2 comes first and more often, so finding wife_1 at the head of the grid below shows
  // that neither the order of meeting nor the count decides the place.
  player().wives = {2, 2, 2, 1};
  Open();
  Snap("wife_book");
  EXPECT_EQ(CellOf(2).WifeCount, 3);
  EXPECT_TRUE(Cell(2).Find("CountBox")->activeSelf());
  EXPECT_EQ(CellOf(2).Count->text(), "x3");
  EXPECT_FALSE(Cell(1).Find("CountBox")->activeSelf()) << "owned once shows no count";
  EXPECT_EQ(CellOf(1).Icon->effect, Effect::None);
  EXPECT_EQ(CellOf(3).Icon->effect, Effect::OneColor);
  EXPECT_TRUE(Cell(3).Find("DesBox")->activeSelf());
  EXPECT_EQ(CellOf(3).Des->text(), "招纳门客获得");
  // The owned ones lead their chapter.
  const Node& grid = *Find("chapter_1").Find("ItemFather");
  EXPECT_EQ(grid.child(0).name, "wife_1");
  EXPECT_EQ(grid.child(1).name, "wife_2");
  EXPECT_EQ(grid.child(2).name, "wife_3");
  // One divider, before the first chapter that opens later, whatever the player's level.
  const Node& list = *Find("ThisScrollRect").Find("ItemFather");
  std::vector<std::string> blocks;
  for (const Node& block : list.children()) blocks.push_back(block.name);
  EXPECT_EQ(blocks, (std::vector<std::string>{"chapter_1", "chapter_2", "LockTitle", "chapter_3", "chapter_4",
                                              "chapter_5", "chapter_6"}));
}

TEST_F(WifeLayerTest, TheCardShowsHerStoryAndOnlyOneOpensAtATime) {
  player().wives = {1, 1};
  Open();
  driver.Tap("wife_1");
  driver.Wait(1);
  ASSERT_TRUE(CardOpen());
  EXPECT_TRUE(driver.Sees("陌上采桑，不慕权贵"));
  EXPECT_TRUE(driver.Sees("汉乐府《陌上桑》"));
  EXPECT_TRUE(Find("WifeDisplayLayer").FindDescendant("CountBox")->activeSelf());
  Snap("wife_card");
  // Calls Show directly while the first card is still up; the request must change nothing on
  // screen.
  WifeDisplayLayer::Show(CellOf(2));
  driver.Wait(1);
  EXPECT_FALSE(driver.Sees("举案齐眉，相敬如宾")) << "a second card waits for the first to close";
  driver.Tap("closeBtn");
  driver.Wait(1);
  // The second request was dropped, not queued: closing the first card leaves none open, and
  // wife_2 has to be tapped to get hers.
  ASSERT_FALSE(CardOpen());
  driver.Tap("wife_2");
  driver.Wait(1);
  EXPECT_TRUE(driver.Sees("举案齐眉，相敬如宾"));
  // The card keeps an unmet companion a silhouette, as her portrait in the book is, though her
  // story can be read.
  EXPECT_EQ(Find("WifeDisplayLayer").FindDescendant("Icon")->Get<Image>()->effect, Effect::OneColor);
  Snap("wife_card_unmet");
}

TEST_F(WifeLayerTest, TheCardIsAsTallAsHerStorySoNothingIsCutAndNoStretchIsLeftEmpty) {
  constexpr float kMostUnder = 120;
  Open();
  // The shortest story and the longest.
  for (const int id : {29, 81}) {
    SCOPED_TRACE(id);
    WifeDisplayLayer::Show(CellOf(id));
    driver.Wait(1);
    Node& card = Find("WifeDisplayLayer");
    Label& story = card.FindDescendant("StoryText")->Require<Label>();
    const Rect frame = card.FindDescendant("content")->worldBounds();
    // Where the text really ends, worked out from the label's top edge and the height the text
    // needs. The label's own box could be taller or shorter than its text.
    const float textBottom = story.node().worldBounds().max.y - story.PreferredHeight();
    // Two bounds work together: the text may not run out of its box, with one unit of tolerance,
    // and the frame may not reach 120 units or more below it.
    EXPECT_GE(textBottom, story.node().worldBounds().min.y - 1) << "the story is cut";
    EXPECT_GT(textBottom, frame.min.y);
    EXPECT_LT(textBottom - frame.min.y, kMostUnder) << "an empty stretch under the story";
    driver.Tap("closeBtn");
    driver.Wait(1);
  }
}

// A portrait the table has no row for stays as the layout drew it; tapping it opens nothing and keeps the
// other cards working.
TEST_F(WifeLayerTest, APortraitWithoutARowIsIgnoredAndBlocksNoCard) {
  // Has to happen before Open, so that the book makes a cell for an id without a row of its own.
  config().confHandBook.Value->at(1).Wifeid.push_back(999);
  Open();
  EXPECT_EQ(CellOf(999).ThisConfig, nullptr);
  // Calls the handler directly. If this click left the one-card-at-a-time rule believing a card
  // was open, the tap on wife_1 below would open nothing.
  CellOf(999).OnPointerClick();
  driver.Wait(1);
  EXPECT_FALSE(CardOpen());
  driver.Tap("wife_1");
  driver.Wait(1);
  EXPECT_TRUE(CardOpen());
}

TEST_F(WifeLayerTest, OpeningForACompanionScrollsHerOrHerChapterToTheTop) {
  struct Case {
    int wife;
    int place;  // In her chapter, 1-based.
    const char* top;
  };
  // Chapter 4 holds 20, 21, 23, 24, 37, ...
  for (const Case& c : {Case{24, 4, "wife_24"}, Case{21, 2, "chapter_4"}}) {
    SCOPED_TRACE(c.wife);
    Open(c.wife);
    EXPECT_EQ(CellOf(c.wife).InTitleIndex, c.place);
    EXPECT_NEAR(BelowTop(Find(c.top)), 0, 2);
    // Each case needs a freshly built book, and a destroyed node may linger until the frame ends,
    // so a frame is run before the next Open.
    Find("WifeLayer").Destroy();
    driver.Frames();
  }
  Open(24);
  Snap("wife_book_scrolled");
}

}  // namespace
}  // namespace game
