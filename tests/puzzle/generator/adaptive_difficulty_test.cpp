/*
 * Checks how the generator chooses a recipe for a level and how the player's grade moves with the
 * evenness of the solving times. The fixture hands small tables to the shared generator and drives
 * it through game events and a clock that the tests advance by hand. A level start begins the
 * timing, a solved idiom adds a time, and a level change rates what was gathered. Player,
 * generator and events are singletons, so the tests set the player fields they rely on.
 */
#include <nlohmann/json.hpp>

#include "config/config_mgr.h"
#include "data/player_data.h"
#include "framework/events/game_global.h"
#include "puzzle/generator/auto_level_gennerator.h"
#include "support/framework_test.h"

namespace test {
namespace {

using game::AutoLevelConf;
using game::AutoLevelGennerator;
using game::PlayerData;

AutoLevelConf Row(int id, int diff) { return {.sum = 5, .take = 8, .easy = 5, .id = id, .diff = diff}; }

// Four grades; class 1 has two recipes, class 2 one, class 3 none. Levels ending in 0 are barrier levels.
game::AutoLevelTables Tables() {
  game::AutoLevelTables tables;
  // The ten numbers are classes indexed by the level's last digit: here digit 3 gives class 2 and
  // digit 9 gives class 3.
  tables.grades[1] = {1, {0, 1, 1, 2, 1, 1, 1, 1, 1, 3}, {111}, {}, {}};
  for (int grade = 2; grade <= 4; ++grade)
    tables.grades[grade] = {grade, {0, 2, 2, 2, 2, 2, 2, 2, 2, 2}, {111}, {}, {}};
  // Measures up to 9 are +2, up to 28 +1, above 600 -2, above 250 -1.
  tables.times[1] = {1, {28, 250}, 0, 350, 0, 19};
  // The outer limits are distances from the inner ones: 28 - 19 = 9 and 250 + 350 = 600.
  tables.times[2] = {2, {28, 250}, 0, 350, 0, 19};
  tables.normal = {{11, Row(11, 1)}, {12, Row(12, 1)}, {21, Row(21, 2)}};
  tables.barrier = {{111, Row(111, 1)}};
  tables.barrier[111].stay = 2;
  return tables;
}

class AdaptiveDifficultyTest : public FrameworkTest {
 protected:
  AdaptiveDifficultyTest() {
    PlayerData::Instance().Init();
    Await(game::ConfigMgr::Instance().Init());
    generator().Init(Tables());
    game::GameGlobal::Instance().isGaming = true;
  }

  static AutoLevelGennerator& generator() { return AutoLevelGennerator::Instance(); }
  static PlayerData& player() { return PlayerData::Instance(); }

  // Plays generated level `level` of class 1, solving idioms after the given seconds, and passes it.
  void Play(int level, const std::vector<double>& seconds) {
    // The first wait runs from the level start, each later one from the idiom before it. The
    // player's level moves on before OnLevelChanged is raised, so a handler that reads it finds
    // the new number.
    player().level = level;
    player().curAutolevelConf = Row(11, 1);
    game::Events().OnLevelStart.Raise();
    for (const double wait : seconds) {
      clock.Advance(wait);
      generator().OnIdiomRight();
    }
    player().level = level + 1;
    game::Events().OnLevelChanged.Raise(level + 1);
  }
};

TEST_F(AdaptiveDifficultyTest, TheGradeAndTheLastDigitChooseTheRecipe) {
  EXPECT_EQ(generator().GetAutoLevelNormalConf(60), std::nullopt) << "the table's levels";
  player().autoLevelGrade = 0;
  const auto first = generator().GetAutoLevelNormalConf(61);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->diff, 1);
  EXPECT_EQ(player().autoLevelGrade, 1) << "a grade below the table is read as the first";
  EXPECT_EQ(player().curAutoLevel, 61);
  // Class 1 holds recipes 11 and 12, so a fresh draw on each call would soon differ; equal answers
  // show that the choice is kept for the level.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(generator().GetAutoLevelNormalConf(61), first) << "asked again";
  EXPECT_EQ(generator().GetAutoLevelNormalConf(73)->id, 21) << "digit 3 is class 2";
  EXPECT_EQ(generator().GetAutoLevelNormalConf(70)->id, 111) << "digit 0 is a barrier level";
  EXPECT_EQ(generator().GetAutoLevelNormalConf(69), std::nullopt) << "class 3 has no recipe";
  player().autoLevelGrade = 9;
  // Digit 1 is class 1 in the first grade but class 2 in the last, so id 21 shows which row was
  // read.
  EXPECT_EQ(generator().GetAutoLevelNormalConf(81)->id, 21);
  EXPECT_EQ(player().autoLevelGrade, 4) << "a grade past the table is read as the last";
}

// A level's measure is the mean squared distance from the mean time: 10 and 20 seconds have mean
// 15 and measure 25, rated +1. The first rating is only remembered; a second of the same sign
// moves the grade and clears the memory, one of the other sign starts the memory again, and a
// level rated 0 clears it.
TEST_F(AdaptiveDifficultyTest, TwoLevelsRatedAlikeMoveTheGrade) {
  // Seconds between idioms, and the measure they come to.
  const std::vector<double> even = {10, 10}, steady = {10, 20}, expected = {10, 40}, slow = {10, 50},
                            stuck = {10, 70};
  struct Case {
    std::vector<std::vector<double>> levels;
    int grade, state, count;
  };
  // From grade 2, two even levels climb by two to 4, but even then steady climbs by one. Two stuck
  // levels would fall by two to 0 and are held at 1.
  const std::vector<Case> cases = {
      {{steady, steady}, 3, 0, 0},   {{even, even}, 4, 0, 0},   {{steady, slow}, 2, -1, 1},
      {{steady, expected}, 2, 0, 0}, {{stuck, stuck}, 1, 0, 0}, {{slow, slow}, 1, 0, 0},
      {{even, steady}, 3, 0, 0},     {{steady}, 2, 1, 1},       {{{}, {}}, 4, 0, 0},
  };
  int level = 100;
  for (const Case& c : cases) {
    player().autoLevelGrade = 2;
    player().autoLevelState = 0;
    player().autoLevelCurStateCnt = 0;
    for (const auto& seconds : c.levels) Play(level += 10, seconds);
    EXPECT_EQ(player().autoLevelGrade, c.grade) << "the case before level " << level;
    EXPECT_EQ(player().autoLevelState, c.state);
    EXPECT_EQ(player().autoLevelCurStateCnt, c.count);
  }
  EXPECT_EQ(generator().GetVariance(), 0) << "a level with no idiom timed";
}

TEST_F(AdaptiveDifficultyTest, TimeWhilePausedIsNotCounted) {
  player().level = 90;
  game::Events().OnLevelStart.Raise();
  // These 4 seconds and the 3 after the resume make the first time 7; the 100 between them drop
  // out.
  clock.Advance(4);
  game::Events().OnGamePause.Raise();
  EXPECT_NE(engine::Engine::Instance().preferences().GetString(AutoLevelGennerator::kRecordKey), "");
  clock.Advance(100);
  game::Events().OnGameResume.Raise();
  clock.Advance(3);
  generator().OnIdiomRight();
  clock.Advance(2);
  generator().OnIdiomRight();
  // Times 7 and 2: the mean is 4 in whole seconds, so the measure is (9 + 4) / 2.
  EXPECT_FLOAT_EQ(generator().GetVariance(), 6.5f);

  // A hint during a video still counts its idiom, from the last start.
  game::Events().OnTipAdStart.Raise();
  // The third time is 5. The sum 14 gives a whole mean of 4, and the squares 9 + 4 + 1 make the 14
  // divided below.
  clock.Advance(5);
  generator().OnIdiomRight();
  game::Events().OnTipAdEnd.Raise();
  EXPECT_FLOAT_EQ(generator().GetVariance(), 4.667f) << "14 / 3, to three decimals";
}

TEST_F(AdaptiveDifficultyTest, IdiomsTimedOverAClockThatJumpedStillGiveAMeasure) {
  player().level = 90;
  game::Events().OnLevelStart.Raise();
  // Each time fits a 32-bit int, but their sum, 4,000,000,004, does not. The true measure is about
  // 8.9e17, just above the bound tested.
  for (const double seconds : {2e9, 2e9, 4.0}) {
    clock.Advance(seconds);
    generator().OnIdiomRight();
  }
  EXPECT_GT(generator().GetVariance(), 8e17f) << "two huge times and a short one differ widely";
}

}  // namespace
}  // namespace test
