/*
 * Checks the editor's layout, which offers idioms, joins a chosen one to the board and takes the
 * last one back. A test draws choices, hands one to JointIdiom and compares the board through
 * EditorRecord, which turns the layout into a level record. Small word banks pin down exact places
 * and refusals. Random play on the built bank is compared with Crossings, which works out the
 * possible crossings separately from the record. The last test covers the text form of a record
 * for upload and preview.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "config/tables/conf_first_check.h"
#include "engine/core/random.h"
#include "puzzle/editor/editor_record.h"
#include "puzzle/editor/editor_referee.h"
#include "puzzle/editor/tile_create_group_manager.h"

namespace game {
namespace {

using test::BuiltBank;
using test::Crossings;
using test::Index;
using test::IndexOf;
using test::Of;
using test::TextOf;

// The seed is fixed so that a failing draw can be repeated.
class EditorLayout : public testing::Test {
 protected:
  explicit EditorLayout(uint64_t seed = 5) : layout(map, 9, 9, seed) {}

  // Asks for at most nine idioms. A draw also changes what counts as already offered, so drawing
  // twice on the same board need not give the same list.
  std::vector<IdiomJoint> Draw() {
    std::vector<IdiomJoint> choices;
    layout.GenerateIdioms(9, choices);
    return choices;
  }

  // Has to be declared before the layout: members are built in this order, and the layout is given
  // the map to write its cells into.
  TileCreateMap map{};
  TileCreateGroupManager layout;
};

TEST_F(EditorLayout, TheFirstIdiomIsCentredOnTheMiddleRowAndUndoClearsTheBoard) {
  layout.Init(ConfWordBank{.easy = {"一心一意", "心想事成", "三心二意"}});
  const std::vector<IdiomJoint> first = Draw();
  ASSERT_EQ(first.size(), 3u);
  const auto chosen = std::ranges::find(first, "一心一意", TextOf);
  ASSERT_NE(chosen, first.end());
  ASSERT_TRUE(layout.JointIdiom(*chosen));

  const ConfFirst record = EditorRecord(layout);
  // Four characters on nine columns take 3 to 6, as (3 + 6) / 2 rounds down to the middle column
  // 4.
  EXPECT_THAT(record.posx, testing::ElementsAre(3, 4, 5, 6));
  EXPECT_THAT(record.posy, testing::ElementsAre(4, 4, 4, 4));
  EXPECT_THAT(record.word, testing::ElementsAre("一", "心", "一", "意"));
  // The record puts the first 一 at this place, so Empty does not mean that the cell is unused.
  EXPECT_EQ(map[3][4].state, CreateState::Empty);
  EXPECT_EQ(layout.mark, 2u);

  // The first call takes back the only idiom and the second meets an empty board, where it must
  // change nothing: the count stays 0 and the mark stays 1.
  layout.Pop();
  layout.Pop();
  EXPECT_EQ(layout.Count(), 0);
  EXPECT_EQ(layout.mark, 1u);
  EXPECT_TRUE(EditorRecord(layout).word.empty());
  EXPECT_EQ(Draw().size(), 3u);
}

// The two idioms that cross 一心一意, and 心想事成 laid across its 心 from the top down.
TEST_F(EditorLayout, OffersExactlyTheCrossingsThereAreAndLaysThemDownwards) {
  // 心想事成 can cross at 心 and 意气风发 at 意, while 大公无私 shares no character with 一心一意 and must not be
  // offered.
  layout.Init(ConfWordBank{.easy = {"一心一意"}, .hard = {"大公无私", "意气风发"}, .normal = {"心想事成"}});
  ASSERT_TRUE(layout.JointIdiom(Draw().at(0)));
  std::vector<IdiomJoint> choices = Draw();
  std::vector<std::string> words;
  words.reserve(choices.size());
  for (const IdiomJoint& choice : choices) words.push_back(TextOf(choice));
  EXPECT_THAT(words, testing::UnorderedElementsAre("心想事成", "意气风发"));

  ASSERT_TRUE(layout.JointIdiom(*std::ranges::find(choices, "心想事成", TextOf)));
  const ConfFirst record = EditorRecord(layout);
  // The message is built only when the check fails, so the result is not dereferenced while it is
  // empty.
  EXPECT_FALSE(ConfFirstLayoutProblem(record)) << *ConfFirstLayoutProblem(record);
  // The record lists the idiom placed last first.
  EXPECT_THAT(record.idiom, testing::ElementsAre("心想事成", "一心一意"));
  // Centred: rows 6 down to 3 hold 心想事成, with 一心一意 on row 6.
  EXPECT_EQ(map[4][6].word, U'心');
  // Rows count upwards: the first character is on row 6 and the last on row 3. To keep the board
  // centred, 一心一意 has moved from row 4 to row 6.
  EXPECT_EQ(map[4][3].word, U'成');
  EXPECT_EQ(map[3][6].word, U'一');
  EXPECT_EQ(IdiomText(layout.Top().words), "心想事成");

  // Nothing new crosses, so 意气风发 is offered again; 心 is taken.
  const std::vector<IdiomJoint> again = Draw();
  ASSERT_EQ(again.size(), 1u);
  EXPECT_EQ(TextOf(again[0]), "意气风发");
}

TEST_F(EditorLayout, AChoiceThatNoLongerFitsAndAnIdiomOnTheBoardAreRefused) {
  layout.Init(ConfWordBank{.easy = {"一心一意"}, .normal = {"心想事成", "心花怒放", "意气风发"}});
  ASSERT_TRUE(layout.JointIdiom(Draw().at(0)));
  const std::vector<IdiomJoint> choices = Draw();
  // The text must be among the choices, since the result of the search is dereferenced without a
  // check. The joint is returned as a copy and can be changed.
  const auto pick = [&](std::string_view words) {
    return *std::ranges::find(choices, std::string(words), TextOf);
  };
  ASSERT_TRUE(layout.JointIdiom(pick("心想事成")));
  const ConfFirst before = EditorRecord(layout);

  const std::vector<IdiomJoint> next = Draw();
  ASSERT_EQ(next.size(), 1u) << "only 意气风发 crosses, as 心 is taken";
  // Both wanted the 心 that 心想事成 now crosses.
  EXPECT_FALSE(layout.JointIdiom(pick("心花怒放")));
  // Keeps the place of a joint that was offered but gives it the words of an idiom already on the
  // board.
  IdiomJoint twice = pick("意气风发");
  twice.words = Of("一心一意");
  EXPECT_FALSE(layout.JointIdiom(twice));
  // Both refusals must leave the layout alone: two idioms, and a mark of 1 shifted left twice,
  // which is 4.
  EXPECT_EQ(EditorRecord(layout).word, before.word);
  EXPECT_EQ(layout.Count(), 2);
  EXPECT_EQ(layout.mark, 4u);
}

// Picks and takes back at random, and checks after each step what a player relies on: a sound board, centred,
// its idioms the last first, an undo that brings back the board before the pick, and nine choices whenever
// nine idioms can cross.
TEST(EditorPlay, RandomPicksAndTakeBacksKeepASoundCentredBoardAndOfferEveryCrossingUpToNine) {
  const ConfWordBank bank = BuiltBank();
  const Index index = IndexOf(bank);
  for (uint64_t seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE(seed);
    TileCreateMap map{};
    TileCreateGroupManager layout(map, 9, 9, seed);
    layout.Init(bank);
    // The moves come from a generator of their own, so they do not use up numbers of the layout's.
    engine::Random player(seed * 31);
    // Holds the board after each idiom, beginning with the empty one, so after a take-back the
    // last entry is the board to expect.
    std::vector<ConfFirst> boards{EditorRecord(layout)};
    std::vector<std::string> picked;
    for (int move = 0; move < 32; ++move) {
      // Copied before the draw, because drawing adds to the list and the check needs it as it was.
      const std::vector<Idiom> offeredBefore = layout.factory.ignoreList;
      std::vector<IdiomJoint> choices;
      layout.GenerateIdioms(9, choices);
      if (layout.Count() == 0) {
        // Nothing can cross on an empty board, so Crossings would find nothing here; any idiom of
        // the bank may start.
        EXPECT_EQ(choices.size(), 9u);
      } else {
        const std::set<std::string> crossings = Crossings(layout, index, {});
        const std::set<std::string> fresh = Crossings(layout, index, offeredBefore);
        // With 12 possible crossings, 4 of them not offered before, nine are expected and exactly
        // 4 of those must be new.
        EXPECT_EQ(choices.size(), std::min<size_t>(9, crossings.size()));
        size_t freshOnes = 0;
        for (const IdiomJoint& choice : choices) {
          EXPECT_TRUE(crossings.contains(TextOf(choice)));
          freshOnes += fresh.contains(TextOf(choice));
        }
        EXPECT_EQ(freshOnes, std::min(choices.size(), fresh.size())) << "new idioms come first";
      }
      // The upper bound is left out, as the index in the next line also needs, so about three
      // moves in four pick. With five idioms or no choices the move takes one back instead.
      if (layout.Count() < 5 && !choices.empty() && player.Int(0, 4) != 0) {
        const IdiomJoint& choice = choices[player.Int(0, static_cast<int>(choices.size()))];
        ASSERT_TRUE(layout.JointIdiom(choice));
        picked.insert(picked.begin(), TextOf(choice));
        boards.push_back(EditorRecord(layout));
      } else if (layout.Count() > 0) {
        layout.Pop();
        picked.erase(picked.begin());
        boards.pop_back();
        EXPECT_EQ(EditorRecord(layout).word, boards.back().word);
        EXPECT_EQ(EditorRecord(layout).posx, boards.back().posx);
        EXPECT_EQ(EditorRecord(layout).posy, boards.back().posy);
      }
      const ConfFirst record = EditorRecord(layout);
      EXPECT_EQ(record.idiom, picked);
      EXPECT_EQ(layout.mark, uint64_t{1} << layout.Count());
      // An empty record has no positions, and the smallest or largest of an empty range is
      // undefined.
      if (record.word.empty()) continue;
      EXPECT_FALSE(ConfFirstLayoutProblem(record)) << *ConfFirstLayoutProblem(record);
      // Halves are rounded down, so rows 3 to 6 and rows 2 to 6 both count as centred on 4.
      EXPECT_EQ((std::ranges::min(record.posx) + std::ranges::max(record.posx)) / 2, 4);
      EXPECT_EQ((std::ranges::min(record.posy) + std::ranges::max(record.posy)) / 2, 4);
    }
  }
}

TEST(EditorUpload, WritesEveryMemberInOrderWithNullBlanksAndReadsBackAsTheSameBoard) {
  ConfFirst record;
  record.word = {"一", "心", "一", "意"};
  record.idiom = {"一心一意"};
  record.posx = {3, 4, 5, 6};
  record.posy = {4, 4, 4, 4};
  const std::string text = UploadText(record);
  // The lists left empty, barrier and answer, are written as null, and the reading below turns
  // null back into empty lists.
  EXPECT_EQ(text, R"({"word":["一","心","一","意"],"barrier":null,"idiom":["一心一意"],"posx":[3,4,5,6],)"
                  R"("posy":[4,4,4,4],"answer":null,"id":0,"mod":0})");
  const std::optional<ConfFirst> back = PreviewRecord(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->word, record.word);
  EXPECT_EQ(back->posx, record.posx);
  EXPECT_TRUE(back->answer.empty() && back->barrier.empty());
}

}  // namespace
}  // namespace game
