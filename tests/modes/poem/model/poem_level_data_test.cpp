/*
 * Drives a poem level's data directly, with no screen, and records the events it raises as short
 * strings in the order they arrive. Build starts a level through PoemData and clears that record;
 * Place and Take then link and unlink a candidate and a slot the way the run does. The order of
 * the recorded strings is part of what is checked, so swapping two setter calls breaks the
 * expectations.
 */
#include "modes/poem/model/poem_level_data.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "framework/events/game_global.h"
#include "modes/poem/state/poem_data.h"
#include "support/framework_test.h"

namespace game {
namespace {

using testing::ElementsAre;

// A five-character question line 床前明月光 with its last two blank, and eight candidates.
class PoemLevelDataTest : public test::FrameworkTest {
 protected:
  PoemLevelDataTest() {
    Events().OnPoemTileAnswerChange.Add(
        &owner, [this](PoemTileData& t) { heard.push_back("tile " + std::to_string(t.pos.second)); });
    // F stands for finished and C for correct, so "line F-" is a full line with a mistake in it.
    Events().OnPoemSentenceStateChange.Add(&owner, [this](PoemSentenceData& s) {
      heard.push_back(std::string("line ") + (s.isFinished() ? "F" : "-") + (s.isCorrect() ? "C" : "-"));
    });
    Events().OnPoemAnswerTileChange.Add(&owner,
                                        [this](PoemAnswerData& a) { heard.push_back("answer " + a.tile); });
    Events().OnPoemCurSelectedChange.Add(&owner, [this](std::pair<int, int> previous) {
      heard.push_back("selected from " + std::to_string(previous.second));
    });
  }

  // given lists the positions in the question line that are already filled. Another call replaces
  // the current level, so use the reference it returns and drop older ones.
  PoemLevelData& Build(std::vector<int> given = {0, 1, 2}) {
    PoemData::Instance().StartNextLevel({.poem = {"疑是地上霜", "床前明月光"},
                                         .idxQuestion = 1,
                                         .idxTipTile = std::move(given),
                                         .listAnswers = {"霜", "光", "光", "月", "明", "地", "上", "前"}});
    // Starting the level may raise events of its own; they are dropped so that a test hears just
    // what it causes.
    heard.clear();
    return *PoemData::Instance().levelData;
  }
  static PoemTileData& Slot(PoemLevelData& level, int y) { return *level.poem[1]->listTile[y]; }
  static PoemAnswerData& Candidate(PoemLevelData& level, int i) { return *level.listAnswers[i]; }
  // Both ends, as the run writes them.
  static void Place(PoemLevelData& level, int candidate, int y) {
    Candidate(level, candidate).set_tileData(&Slot(level, y));
    Slot(level, y).set_answerData(&Candidate(level, candidate));
  }
  static void Take(PoemLevelData& level, int y) {
    // The candidate's end goes first, because it is reached through the slot's pointer, which the
    // next line clears.
    Slot(level, y).answerData()->set_tileData(nullptr);
    Slot(level, y).set_answerData(nullptr);
  }

  engine::Object owner;
  std::vector<std::string> heard;
};

TEST_F(PoemLevelDataTest, ALevelGivesEveryOtherLineAndTheChosenPositionsAndSelectsTheFirstBlank) {
  for (const auto& [given, first] :
       std::vector<std::pair<std::vector<int>, int>>{{{0, 1, 2}, 3}, {{2, 3, 4}, 0}}) {
    PoemLevelData& level = Build(given);
    // A position is a pair of line and character: {1, 3} is the fourth character of the second
    // line.
    EXPECT_EQ(level.curSelected(), std::make_pair(1, first));
    EXPECT_TRUE(Slot(level, first).isSelected());
    for (const auto& slot : level.poem[0]->listTile) EXPECT_TRUE(slot->isSet);
    EXPECT_TRUE(level.poem[0]->idxTipTile.empty());
    for (int y = 0; y < 5; ++y) EXPECT_EQ(Slot(level, y).isSet, std::ranges::count(given, y) == 1) << y;
    EXPECT_EQ(Slot(level, 3).tile, "月");
    EXPECT_EQ(level.poem[1]->blankCount(), 2);
    ASSERT_EQ(level.listAnswers.size(), 8u);
    EXPECT_FALSE(Candidate(level, 0).inUse());
  }
}

TEST_F(PoemLevelDataTest, TheLineAnnouncesEachMoveBetweenEmptyWrongAndRight) {
  PoemLevelData& level = Build();
  Place(level, 4, 4);  // 明 in the last blank while the one before is empty
  // One blank is still empty, so the line's state has not changed and nothing is said about it.
  EXPECT_THAT(heard, ElementsAre("answer 明", "tile 4"));
  heard.clear();
  Place(level, 3, 3);  // 月
  EXPECT_THAT(heard, ElementsAre("answer 月", "tile 3", "line F-")) << "full, with a wrong one";
  heard.clear();
  // Emptying a slot of a full line takes it back to unfinished, so "line --" comes before the new
  // placement is heard.
  Take(level, 4);
  Place(level, 2, 4);  // the second 光 serves as well as the first
  EXPECT_THAT(heard, ElementsAre("answer 明", "tile 4", "line --", "answer 光", "tile 4", "line FC"));
  EXPECT_TRUE(level.poem[1]->isCorrect());
  heard.clear();
  Take(level, 3);
  EXPECT_THAT(heard, ElementsAre("answer 月", "tile 3", "line --"));
}

TEST_F(PoemLevelDataTest, SettersThatChangeNothingAreSilentButHideAlwaysSpeaks) {
  PoemLevelData& level = Build();
  Place(level, 3, 3);
  heard.clear();
  Place(level, 3, 3);
  level.set_curSelected(level.curSelected());
  EXPECT_TRUE(heard.empty());
  // A hidden candidate counts as in use, although no slot holds it.
  Candidate(level, 5).Hide();
  Candidate(level, 5).Hide();
  EXPECT_THAT(heard, ElementsAre("answer 地", "answer 地"));
  EXPECT_TRUE(Candidate(level, 5).inUse());
  heard.clear();
  // Place does not move the selection, so the previous position is still 3, the first blank.
  level.set_curSelected({1, 4});
  EXPECT_THAT(heard, ElementsAre("selected from 3"));
}

TEST_F(PoemLevelDataTest, AnEndedLevelNoLongerJudgesItself) {
  PoemLevelData& level = Build();
  Place(level, 3, 3);
  PoemData::Instance().EndCurLevel();
  heard.clear();
  // 月 is already in place, so this 光 completes the line correctly. Without the ended level a "line
  // FC" would follow; isFinished staying false shows that the state is stored when judged, not
  // worked out on reading.
  Place(level, 1, 4);
  EXPECT_THAT(heard, ElementsAre("answer 光", "tile 4"));
  EXPECT_FALSE(level.poem[1]->isFinished());
}

}  // namespace
}  // namespace game
