#pragma once

#include <cstdint>

#include "framework/common.h"

namespace engine {
class Label;
}

namespace game {

// A row's place: a medal for the first three, else the number, as every ranking shows it.
void ShowRankPlace(int64_t rank, Node& gold, Node& silver, Node& bronze, Label& number);

}  // namespace game
