#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <ranges>
#include <set>
#include <sstream>

#include "app/options.h"
#include "config/tables/conf_first_check.h"
#include "config/tables/conf_words.h"
#include "engine/core/utf.h"
#include "framework/json/json_extensions.h"
#include "puzzle/editor/editor_record.h"
#include "puzzle/editor/tile_create_group_manager.h"

namespace game {
namespace {

using Cell = std::pair<int, int>;

Idiom Of(std::string_view text) {
  const std::u32string characters = engine::ToUtf32(text);
  Idiom idiom{};
  std::ranges::copy(characters | std::views::take(kIdiomLength), idiom.begin());
  return idiom;
}

std::string TextOf(const IdiomJoint& joint) { return IdiomText(joint.words); }

ConfWordBank BuiltBank() {
  std::ifstream file(BuiltInContentFolder() / "Assets/Res/Configs/WordTable.json");
  std::stringstream text;
  text << file.rdbuf();
  return JsonExtensions::FromText<ConfWordBank>(text.str());
}

// The board of a record as a player reads it: its characters, and the idioms through each cell with the
// direction of each idiom. Written from the rules of the board, not from the editor's joints.
struct Board {
  explicit Board(const ConfFirst& record) {
    for (size_t i = 0; i < record.word.size(); ++i)
      letters[{record.posx[i], record.posy[i]}] = engine::ToUtf32(record.word[i])[0];
    for (const bool vertical : {false, true}) {
      for (int line = 0; line < 9; ++line) {
        std::vector<Cell> run;
        for (int along = 0; along <= 9; ++along) {
          const Cell cell = vertical ? Cell{line, along} : Cell{along, line};
          if (along < 9 && letters.contains(cell)) {
            run.push_back(cell);
            continue;
          }
          if (run.size() >= 3) {
            for (const Cell& member : run)
              runs[member].push_back({static_cast<int>(idioms.size()), vertical});
            idioms.push_back(run);
          }
          run.clear();
        }
      }
    }
  }

  bool Free(Cell cell) const { return !letters.contains(cell); }
  bool OnBoard(Cell cell) const {
    return cell.first >= 0 && cell.first < 9 && cell.second >= 0 && cell.second < 9;
  }

  // Whether the idiom can cross the one idiom through `joint` there, at the first place of its character,
  // touching nothing but that idiom along its sides and nothing at its ends.
  bool Crosses(const std::u32string& idiom, Cell joint) const {
    if (runs.at(joint).size() != 1) return false;
    const auto [crossed, crossedVertical] = runs.at(joint)[0];
    const size_t at = idiom.find(letters.at(joint));
    if (at >= 4) return false;
    const int k = static_cast<int>(at);
    // A vertical idiom reads downwards.
    const auto place = [&](int i) {
      return crossedVertical ? Cell{joint.first - k + i, joint.second}
                             : Cell{joint.first, joint.second + k - i};
    };
    const auto beside = [&](Cell cell, int side) {
      return crossedVertical ? Cell{cell.first, cell.second + side} : Cell{cell.first + side, cell.second};
    };
    const auto mine = [&](Cell cell) {
      const auto found = runs.find(cell);
      return found != runs.end() &&
             std::ranges::any_of(found->second, [&](auto run) { return run.first == crossed; });
    };
    for (int i = 0; i < 4; ++i) {
      const Cell cell = place(i);
      if (!OnBoard(cell) || (i != k && !Free(cell))) return false;
      for (const int side : {-1, 1}) {
        const Cell next = beside(cell, side);
        if (OnBoard(next) && !Free(next) && !mine(next)) return false;
      }
    }
    return (!OnBoard(place(-1)) || Free(place(-1))) && (!OnBoard(place(4)) || Free(place(4)));
  }

  std::map<Cell, char32_t> letters;
  // Each idiom through a cell, as its number and whether it is vertical.
  std::map<Cell, std::vector<std::pair<int, bool>>> runs;
  std::vector<std::vector<Cell>> idioms;
};

// The idioms of a bank by the characters they hold.
using Index = std::map<char32_t, std::vector<std::u32string>>;

Index IndexOf(const ConfWordBank& bank) {
  Index index;
  for (const auto* pool : {&bank.easy, &bank.normal, &bank.hard}) {
    for (const std::string& text : *pool) {
      const std::u32string idiom = engine::ToUtf32(text);
      for (const char32_t letter : std::set<char32_t>(idiom.begin(), idiom.end()))
        index[letter].push_back(idiom);
    }
  }
  return index;
}

// Every idiom of the bank that can cross the layout and has not been placed or offered before.
std::set<std::string> Crossings(const TileCreateGroupManager& layout, const Index& bank,
                                const std::vector<Idiom>& offeredBefore) {
  const Board board(EditorRecord(layout));
  std::set<std::string> found;
  for (const auto& [cell, letter] : board.letters) {
    const auto holding = bank.find(letter);
    if (holding == bank.end()) continue;
    for (const std::u32string& idiom : holding->second) {
      const std::string text = engine::ToUtf8(idiom);
      if (layout.IsPlaced(Of(text)) || std::ranges::find(offeredBefore, Of(text)) != offeredBefore.end())
        continue;
      if (board.Crosses(idiom, cell)) found.insert(text);
    }
  }
  return found;
}

class EditorLayout : public testing::Test {
 protected:
  explicit EditorLayout(uint64_t seed = 5) : layout(map, 9, 9, seed) {}

  std::vector<IdiomJoint> Draw() {
    std::vector<IdiomJoint> choices;
    layout.GenerateIdioms(9, choices);
    return choices;
  }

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
  EXPECT_THAT(record.posx, testing::ElementsAre(3, 4, 5, 6));
  EXPECT_THAT(record.posy, testing::ElementsAre(4, 4, 4, 4));
  EXPECT_THAT(record.word, testing::ElementsAre("一", "心", "一", "意"));
  EXPECT_EQ(map[3][4].state, CreateState::Empty);
  EXPECT_EQ(layout.mark, 2u);

  layout.Pop();
  layout.Pop();
  EXPECT_EQ(layout.Count(), 0);
  EXPECT_EQ(layout.mark, 1u);
  EXPECT_TRUE(EditorRecord(layout).word.empty());
  EXPECT_EQ(Draw().size(), 3u);
}

// The two idioms that cross 一心一意, and 心想事成 laid across its 心 from the top down.
TEST_F(EditorLayout, OffersExactlyTheCrossingsThereAreAndLaysThemDownwards) {
  layout.Init(ConfWordBank{.easy = {"一心一意"}, .hard = {"大公无私", "意气风发"}, .normal = {"心想事成"}});
  ASSERT_TRUE(layout.JointIdiom(Draw().at(0)));
  std::vector<IdiomJoint> choices = Draw();
  std::vector<std::string> words;
  for (const IdiomJoint& choice : choices) words.push_back(TextOf(choice));
  EXPECT_THAT(words, testing::UnorderedElementsAre("心想事成", "意气风发"));

  ASSERT_TRUE(layout.JointIdiom(*std::ranges::find(choices, "心想事成", TextOf)));
  const ConfFirst record = EditorRecord(layout);
  EXPECT_FALSE(ConfFirstLayoutProblem(record)) << *ConfFirstLayoutProblem(record);
  EXPECT_THAT(record.idiom, testing::ElementsAre("心想事成", "一心一意"));
  // Centred: rows 6 down to 3 hold 心想事成, with 一心一意 on row 6.
  EXPECT_EQ(map[4][6].word, U'心');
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
  const auto pick = [&](std::string_view words) {
    return *std::ranges::find(choices, std::string(words), TextOf);
  };
  ASSERT_TRUE(layout.JointIdiom(pick("心想事成")));
  const ConfFirst before = EditorRecord(layout);

  const std::vector<IdiomJoint> next = Draw();
  ASSERT_EQ(next.size(), 1u) << "only 意气风发 crosses, as 心 is taken";
  // Both wanted the 心 that 心想事成 now crosses.
  EXPECT_FALSE(layout.JointIdiom(pick("心花怒放")));
  IdiomJoint twice = pick("意气风发");
  twice.words = Of("一心一意");
  EXPECT_FALSE(layout.JointIdiom(twice));
  EXPECT_EQ(EditorRecord(layout).word, before.word);
  EXPECT_EQ(layout.Count(), 2);
  EXPECT_EQ(layout.mark, 4u);
}

// Picks and takes back at random, and checks after each step what a player relies on: a sound board, centred,
// its idioms the last first, an undo that brings back the board before the pick, and nine choices whenever
// nine idioms can cross.
TEST(EditorSessions, KeepASoundCentredBoardAndOfferEveryCrossingUpToNine) {
  const ConfWordBank bank = BuiltBank();
  const Index index = IndexOf(bank);
  for (uint64_t seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE(seed);
    TileCreateMap map{};
    TileCreateGroupManager layout(map, 9, 9, seed);
    layout.Init(bank);
    engine::Random player(seed * 31);
    std::vector<ConfFirst> boards{EditorRecord(layout)};
    std::vector<std::string> picked;
    for (int move = 0; move < 32; ++move) {
      const std::vector<Idiom> offeredBefore = layout.factory.ignoreList;
      std::vector<IdiomJoint> choices;
      layout.GenerateIdioms(9, choices);
      if (layout.Count() == 0) {
        EXPECT_EQ(choices.size(), 9u);
      } else {
        const std::set<std::string> crossings = Crossings(layout, index, {});
        const std::set<std::string> fresh = Crossings(layout, index, offeredBefore);
        EXPECT_EQ(choices.size(), std::min<size_t>(9, crossings.size()));
        size_t freshOnes = 0;
        for (const IdiomJoint& choice : choices) {
          EXPECT_TRUE(crossings.contains(TextOf(choice)));
          freshOnes += fresh.contains(TextOf(choice));
        }
        EXPECT_EQ(freshOnes, std::min(choices.size(), fresh.size())) << "new idioms come first";
      }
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
      if (record.word.empty()) continue;
      EXPECT_FALSE(ConfFirstLayoutProblem(record)) << *ConfFirstLayoutProblem(record);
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
