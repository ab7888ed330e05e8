#pragma once

#include <string>
#include <vector>

#include "config/tables/conf_first.h"
#include "config/tables/conf_words.h"

namespace levels {

// The built-in levels and their stand-ins, as the game's tables hold them.
struct LevelTables {
  std::vector<game::ConfFirst> first;
  std::vector<game::ConfFirst> backup;
};

// The same tables for the same idioms, every time. Throws std::runtime_error when a level cannot be made.
LevelTables MakeLevelTables(const game::ConfWordBank& bank, int levels, int backups);

// Level 1, made by hand for the first guide: 万马奔腾 waits for its 腾, the first blank to be selected.
game::ConfFirst FirstLevel();

// {"1": "<record>", ...} and ["<record>", ...].
std::string FirstJson(const std::vector<game::ConfFirst>& levels);
std::string BackupJson(const std::vector<game::ConfFirst>& levels);

}  // namespace levels
