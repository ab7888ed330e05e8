#pragma once

namespace sandbox {

class Random;
class Tables;
struct Player;

// A player who has come to `level` the usual way: the ranks and weddings that the levels before asked for,
// the brides those weddings brought, a next bride drawn, and energy, hints and ingots to spare.
void SeedAtLevel(Player& player, const Tables& tables, int level, Random& random);

}  // namespace sandbox
