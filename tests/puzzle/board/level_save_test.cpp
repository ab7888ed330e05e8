/*
 * Checks that a board left midway can be written as text and brought back on a newly built board.
 * The tests play some moves by taps, take the save string, call Rebuild and load the same level
 * with that text. What comes back is compared cell by cell, together with the candidates, the
 * selection and the player's counters. Saves that do not belong to the board must leave both the
 * board and the counters as they were.
 */
#include "puzzle/board/level_save.h"

#include "board_fixture.h"

namespace test {
namespace {

using game::TileState;
using testing::Contains;
using testing::UnorderedElementsAre;

class LevelSaveTest : public BoardTest {
 protected:
  // Counters that no save of these tests carries.
  void MarkCounters() {
    player().finishScore = 11;
    player().curLevelMaxCombo = 12;
    player().curUseTipCnt = 13;
  }
  // The marks still standing after a load prove that a refused save is dropped before its counters
  // are copied to the player.
  void ExpectMarkedCounters() {
    EXPECT_EQ(player().finishScore, 11);
    EXPECT_EQ(player().curLevelMaxCombo, 12);
    EXPECT_EQ(player().curUseTipCnt, 13);
  }
  // The five blanks of ThreeIdioms are empty and the selection is on the first of them, as after a
  // load without a save.
  void ExpectFresh() {
    for (const Cell& blank : {Cell{2, 6}, Cell{4, 6}, Cell{4, 4}, Cell{6, 3}, Cell{7, 3}}) {
      EXPECT_EQ(state(blank.first, blank.second), TileState::Empty);
    }
    EXPECT_EQ(row().size(), 5u) << "every candidate is still in the row";
    EXPECT_EQ(selected(), Cell(2, 6));
  }
};

// The whole text is compared, so a renamed or reordered member fails here. A save without a
// selection has -1 for both x and y.
TEST_F(LevelSaveTest, IsWrittenAsItsMembersInTheirOrder) {
  game::LevelSave save;
  save.tileList = {{4, 6, "腾", true}};
  save.words = {"万", "马"};
  EXPECT_EQ(save.ToJson(),
            R"({"tileList":[{"x":4,"y":6,"answer":"腾","isTip":true}],"x":-1,"y":-1,"curScore":0,)"
            R"("curLevelMaxCombo":0,"curUseTipCnt":0,"words":["万","马"]})");
}

TEST_F(LevelSaveTest, ABoardLeftMidwayComesBackOnANewBoardWithItsCounters) {
  Load(ThreeIdioms());
  TapCandidate("马");
  TapCandidate("腾");  // 万马奔腾 is right, and 看 is still blocked.
  // The selection has to be moved by hand, since 看 is to go into a cell that is not its own.
  TapCell(7, 3);
  TapCandidate("看");  // 花's cell holds a wrong character.
  EXPECT_EQ(selected(), Cell(4, 4));
  board().MakeHint({0, -500}, false);
  driver.Wait(1);  // 腾云驾雾 is right and frees 看's cell.
  // Selects the freed cell so that the save carries a selection that differs from the one a fresh
  // board starts with.
  TapCell(6, 3);
  player().finishScore = 30;
  player().curLevelMaxCombo = 2;
  const std::string text = board().GetSaveString();
  // Kept from before the rebuild, because the next lines set the counter to 0 and the save alone
  // can bring it back.
  const int tips = player().curUseTipCnt;

  Rebuild();
  player().finishScore = player().curLevelMaxCombo = player().curUseTipCnt = 0;
  Load(ThreeIdioms(), text);
  for (int x = 1; x <= 4; ++x) EXPECT_EQ(state(x, 6), TileState::Right) << x;
  EXPECT_EQ(state(4, 4), TileState::Right) << "a hinted cell of a right idiom is restored as a fill";
  // The idiom through this cell still lacks a character at (6, 3), so the wrong 看 is a plain fill
  // and not yet judged.
  EXPECT_EQ(state(7, 3), TileState::Fill);
  EXPECT_EQ(cell(7, 3).PlacedWord(), "看");
  EXPECT_FALSE(cell(6, 3).data->block) << "the right idioms free it again";
  EXPECT_EQ(selected(), Cell(6, 3));
  // Of the five candidates, three were tapped and one went to the hint, which leaves 花.
  EXPECT_THAT(row(), UnorderedElementsAre("花"));
  EXPECT_THAT(TakeEvents(), Contains("group_right")) << "restored idioms are reported again";
  EXPECT_EQ(player().finishScore, 30);
  EXPECT_EQ(player().curLevelMaxCombo, 2);
  EXPECT_EQ(player().curUseTipCnt, tips);
}

TEST_F(LevelSaveTest, ACompleteWrongIdiomComesBackWrong) {
  Load(ThreeIdioms());
  // The two characters go into each other's cells: 腾 into the selected (2, 6), then 马 into (4, 6).
  // The idiom is full but wrong.
  TapCandidate("腾");
  TapCandidate("马");
  const std::string text = board().GetSaveString();
  Rebuild();
  Load(ThreeIdioms(), text);
  EXPECT_EQ(state(2, 6), TileState::Wrong);
  EXPECT_EQ(state(4, 6), TileState::Wrong);
  EXPECT_THAT(TakeEvents(), Contains("group_wrong"));
}

// The key of a save is the level's id, which records of other boards may share.
TEST_F(LevelSaveTest, ASaveThatIsNotOfThisBoardCountsAsNone) {
  Load(ThreeIdioms());
  TapCandidate("马");
  const std::string good = board().GetSaveString();
  game::ConfFirst other = ThreeIdioms();
  // The places stay the same and one character differs, so the list of words alone tells the two
  // boards apart.
  other.word[0] = "千";
  other.idiom[0] = "千马奔腾";
  game::LevelSave ofOther = *game::LevelSave::Parse(good);
  ofOther.words = other.word;
  game::LevelSave onGiven = *game::LevelSave::Parse(good);
  // The record itself gives the character at (1, 6), so no save of this board can hold a fill
  // there.
  onGiven.tileList.push_back({1, 6, "腾", false});
  game::LevelSave twice = *game::LevelSave::Parse(good);
  twice.tileList.push_back(twice.tileList.front());

  const struct {
    const char* why;
    std::string text;
  } cases[] = {
      {"another board's characters", ofOther.ToJson()},
      {"not a save", "{\"tileList\":"},
      {"not a record", "[1, 2]"},
      {"a cell off the board", R"({"tileList":[{"x":9,"y":0,"answer":"马","isTip":false}],"words":[]})"},
      {"a given cell", onGiven.ToJson()},
      {"one cell twice", twice.ToJson()},
  };
  for (const auto& [why, text] : cases) {
    SCOPED_TRACE(why);
    Rebuild();
    // Set before the load, with values that the good save does not carry, so that a save applied
    // in part would show.
    MarkCounters();
    Load(ThreeIdioms(), text);
    ExpectFresh();
    ExpectMarkedCounters();
  }
}

TEST_F(LevelSaveTest, ACharacterWithoutACandidateIsSkippedAndTheRestApplied) {
  Load(ThreeIdioms());
  TapCandidate("马");
  game::LevelSave save = *game::LevelSave::Parse(board().GetSaveString());
  // 龙 is not among the level's candidates. The words still match the board, so the save is
  // accepted and this one entry is passed over.
  save.tileList.push_back({7, 3, "龙", false});
  Rebuild();
  Load(ThreeIdioms(), save.ToJson());
  EXPECT_TRUE(Logged("wrong saves because no answer: 龙"));
  EXPECT_EQ(state(2, 6), TileState::Fill);
  EXPECT_EQ(state(7, 3), TileState::Empty);
  EXPECT_EQ(row().size(), 4u);
}

}  // namespace
}  // namespace test
