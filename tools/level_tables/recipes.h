#pragma once

#include "data/auto_level_conf.h"

namespace levels {

// What table level `level` (2 on) asks of the generator: two easy idioms at first, then slowly more idioms,
// harder ones and more blanks; barriers only past level 20.
game::AutoLevelConf TableRecipe(int level);

// The stand-ins that a generated level falls back on: mid-sized boards of the first grades.
game::AutoLevelConf BackupRecipe(int index);

}  // namespace levels
