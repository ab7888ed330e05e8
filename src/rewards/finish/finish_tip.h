#pragma once

#include <optional>
#include <string>

#include "config/tables/conf_ranks.h"

namespace game {

// The level-complete screen's line on how far the next rank-up is. Nothing means the line is hidden; an empty
// text keeps it shown but blank, when the next row raises nothing the current one lacks.
struct FinishTip {
  // target: the next upgrade row ahead; current: the row at or below the level after the one solved.
  static std::optional<std::string> Text(const ConfLvl* target, const ConfLvl* current, int playerLevel);
  // The same for the level just solved, from the player and the tables.
  static std::optional<std::string> ForLevel(int lvl);
};

}  // namespace game
