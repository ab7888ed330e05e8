#pragma once

#include <vector>

#include "config/tables/conf_first.h"

namespace game {

// `count` newly built levels, their recipes spread evenly over every row of the adaptive tables (ordinary
// rows first, then barrier rows), for looking at what players get. Empty until the adaptive difficulty has
// its tables; a recipe that gives nothing is left out.
std::vector<ConfFirst> SampleLevels(int count);

}  // namespace game
