#pragma once

#include <vector>

namespace sandbox {

class Random;
class Tables;
struct Player;

// The game's weighted draw of the next bride: a wife id, or -101 and -102 (one or two energy) when the draw
// falls on a wife already owned. A draw that lands on a group not yet open falls back on wife 4.
int DrawNextWife(const Tables& tables, const std::vector<int>& owned, int level, Random& random);
// Inserts by rank, after the wives of the same rank; answers her place.
int AddWife(const Tables& tables, std::vector<int>& wives, int wife);

// One wedding with `nextWife`: the bride, or the energy or hints that stand in for one; then a new draw.
void Marry(Player& player, const Tables& tables, Random& random);

}  // namespace sandbox
