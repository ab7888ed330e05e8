/*
 * Builds levels from the shipped recipes and holds each against the referee, the game's own check
 * and the recipe itself. Recipes are taken in turn, so a run longer than their number covers them
 * all. The maker has a fixed seed, which lets a failing level be made again.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include "app/options.h"
#include "config/tables/conf_first_check.h"
#include "config/tables/conf_words.h"
#include "engine/core/utf.h"
#include "framework/json/json_extensions.h"
#include "puzzle/generator/board_referee.h"
#include "puzzle/generator/level_maker.h"

namespace test {
namespace {

using game::AutoLevelConf;

// The map sorts the rows by their number, which keeps the order of recipes, and so the levels made
// from the seed, steady.
std::vector<AutoLevelConf> Recipes(const std::string& table) {
  std::ifstream file(game::BuiltInContentFolder() / "Assets/Res/Configs" / table);
  std::stringstream text;
  text << file.rdbuf();
  const auto rows = game::JsonExtensions::FromText<std::map<int, AutoLevelConf>>(text.str());
  std::vector<AutoLevelConf> recipes;
  recipes.reserve(rows.size());
  for (const auto& [key, row] : rows) recipes.push_back(row);
  return recipes;
}

// Every recipe of the adaptive tables, and the developers' largest boards.
std::vector<AutoLevelConf> AllRecipes() {
  std::vector<AutoLevelConf> recipes = Recipes("autoLevelNormal.json");
  for (const AutoLevelConf& row : Recipes("autoLevelBarrier.json")) recipes.push_back(row);
  for (const int sum : {13, 14})
    recipes.push_back({.sum = sum, .hard = 2, .middle = 2, .take = 32, .easy = 6});
  return recipes;
}

// The suite builds a few hundred; GENERATED_LEVELS=10000 asks for more.
int LevelCount() {
  // atoi gives 0 for text that is no number, and the test then builds no level.
  const char* wanted = std::getenv("GENERATED_LEVELS");
  return wanted ? std::atoi(wanted) : 400;
}

// The member pointer names the pool to count in, so one function serves both hard and normal.
int Count(const game::ConfWordBank& bank, const std::vector<std::string>& idioms,
          const std::vector<std::string> game::ConfWordBank::* pool) {
  const std::vector<std::string>& entries = bank.*pool;
  return static_cast<int>(std::ranges::count_if(
      idioms, [&](const std::string& idiom) { return std::ranges::find(entries, idiom) != entries.end(); }));
}

TEST(GeneratedLevels, EveryRecipeGivesSoundBoardsThatCanBeFinishedFairly) {
  const BuiltPools pools = ReadBuiltPools();
  // Filled by position in the order easy, hard, normal, unlike BuiltPools. All three have the same
  // type, so a swap would still compile.
  const game::ConfWordBank bank{pools.easy, pools.hard, pools.normal};
  const BoardReferee referee(pools.All());
  game::LevelMaker maker(20260302);
  maker.Init(bank);
  const std::vector<AutoLevelConf> recipes = AllRecipes();
  ASSERT_GT(recipes.size(), 40u);
  int failures = 0;
  // HasFailure stays true after the first failed check, so from then on every level counts: four
  // more are built and the loop ends.
  for (int i = 0; i < LevelCount() && failures < 5; ++i) {
    const AutoLevelConf& recipe = recipes[i % recipes.size()];
    const auto level = maker.CreateConfFirstSync(recipe);
    ASSERT_TRUE(level) << "recipe " << recipe.id << " gave nothing";
    const std::string shown = game::JsonExtensions::ToText(*level);
    const std::vector<std::string> faults = referee.Faults(*level);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(faults.empty()) << faults.front() << "\n" << shown;
    EXPECT_EQ(game::ConfFirstProblem(*level), std::nullopt) << shown;
    EXPECT_EQ(static_cast<int>(level->idiom.size()), recipe.sum) << shown;
    EXPECT_EQ(std::set(level->idiom.begin(), level->idiom.end()).size(), level->idiom.size()) << shown;
    EXPECT_EQ(Count(bank, level->idiom, &game::ConfWordBank::hard), recipe.hard) << shown;
    EXPECT_EQ(Count(bank, level->idiom, &game::ConfWordBank::normal), recipe.middle) << shown;
    // stay is how many idioms are to remain open: 2 of 5 calls for barriers, while 0, or 5 and
    // more, gives none.
    EXPECT_EQ(level->barrier.empty(), recipe.stay == 0 || recipe.stay >= recipe.sum) << shown;
    EXPECT_EQ(level->id, 0);
    EXPECT_EQ(level->mod, 0);
    failures += !faults.empty() || HasFailure();
  }
}

}  // namespace
}  // namespace test
