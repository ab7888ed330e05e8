/*
 * Makes the game's level tables and writes them as JSON. The first level is laid out by hand and
 * the others are drawn from recipes, with a window of recent levels that keeps idioms from
 * returning too soon. Every level is checked before the tables are returned, and one that fails
 * ends the run with an exception.
 */
#include "level_tables/level_tables.h"

#include <nlohmann/json.hpp>

#include <deque>
#include <set>
#include <stdexcept>

#include "config/tables/conf_first_check.h"
#include "framework/json/json_extensions.h"
#include "level_tables/recipes.h"
#include "puzzle/generator/level_maker.h"

namespace levels {
namespace {

constexpr uint64_t kSeed = 20260302;
// No idiom comes back within this many levels.
constexpr size_t kFreshFor = 30;
// Bounds the search, so a recipe that yields nothing fresh ends in an exception and not an endless
// loop.
constexpr int kTriesPerLevel = 2000;

class Maker {
 public:
  explicit Maker(const game::ConfWordBank& bank) : maker_(kSeed) { maker_.Init(bank); }

  // A level of the recipe that uses none of the idioms of the levels before it in the window.
  game::ConfFirst Make(const game::AutoLevelConf& recipe, int id) {
    for (int tries = 0; tries < kTriesPerLevel; ++tries) {
      auto level = maker_.CreateConfFirstSync(recipe);
      // A draw that gives no level uses up a try just as a stale one does.
      if (!level || !Fresh(*level)) continue;
      level->id = id;
      Remember(*level);
      return *level;
    }
    throw std::runtime_error("no fresh level for id " + std::to_string(id));
  }

  void Remember(const game::ConfFirst& level) {
    recent_.push_back(level.idiom);
    // The window counts levels, not idioms. Remembering level 31 drops level 1, so level 32 is
    // held against levels 2 to 31.
    if (recent_.size() > kFreshFor) recent_.pop_front();
  }
  void Forget() { recent_.clear(); }

 private:
  bool Fresh(const game::ConfFirst& level) const {
    for (const auto& idioms : recent_) {
      for (const std::string& idiom : idioms) {
        // One shared idiom is enough to reject the level.
        if (std::ranges::find(level.idiom, idiom) != level.idiom.end()) return false;
      }
    }
    return true;
  }

  game::LevelMaker maker_;
  std::deque<std::vector<std::string>> recent_;
};

void Require(const game::ConfFirst& level) {
  if (const auto problem = game::ConfFirstProblem(level))
    throw std::runtime_error("level " + std::to_string(level.id) + ": " + *problem);
}

std::string Text(const game::ConfFirst& level) { return game::JsonExtensions::ToText(level); }

}  // namespace

// 万马奔腾 across the top, 马到成功 down from its 马. Only 功, 到 and 腾 are blanks, and 腾 stands highest.
game::ConfFirst FirstLevel() {
  game::ConfFirst level;
  // The lists run in parallel: entry 4, 马, lies at x 4, y 6, where the idioms cross. A greater y
  // is higher up.
  level.word = {"万", "功", "成", "到", "马", "奔", "腾"};
  level.posx = {3, 4, 4, 4, 4, 5, 6};
  level.posy = {6, 3, 4, 5, 6, 6, 6};
  // Indexes into the word list, counted from 0.
  level.answer = {1, 3, 6};
  level.idiom = {"万马奔腾", "马到成功"};
  level.id = 1;
  return level;
}

LevelTables MakeLevelTables(const game::ConfWordBank& bank, int levels, int backups) {
  Maker maker(bank);
  LevelTables tables;
  tables.first.push_back(FirstLevel());
  // The handmade level joins the window too, so level 2 cannot repeat its idioms.
  maker.Remember(tables.first.back());
  for (int level = 2; level <= levels; ++level) tables.first.push_back(maker.Make(TableRecipe(level), level));
  // Backups start with an empty window: they may reuse idioms of the table, but stay fresh among
  // themselves.
  maker.Forget();
  for (int index = 0; index < backups; ++index) tables.backup.push_back(maker.Make(BackupRecipe(index), 0));
  for (const auto* list : {&tables.first, &tables.backup}) {
    for (const game::ConfFirst& level : *list) Require(level);
  }
  return tables;
}

std::string FirstJson(const std::vector<game::ConfFirst>& levels) {
  // Ordered JSON keeps the levels in sequence; sorted keys would put "10" before "2". Each level
  // is stored as a string that itself holds JSON.
  nlohmann::ordered_json table = nlohmann::ordered_json::object();
  for (const game::ConfFirst& level : levels) table[std::to_string(level.id)] = Text(level);
  return table.dump();
}

std::string BackupJson(const std::vector<game::ConfFirst>& levels) {
  // Backups all have id 0, so they form a list and not an object keyed by id.
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const game::ConfFirst& level : levels) list.push_back(Text(level));
  return list.dump();
}

}  // namespace levels
