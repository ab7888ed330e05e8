#pragma once

#include <cstdint>

namespace sandbox {

struct Player;

// The refill cap that the server's configuration names.
inline constexpr int kEnergyCap = 8;

bool IsVip(const Player& player, int64_t now);
// The game's own refill, so that the energy the server hands back is the energy the client counted: whole
// periods since the last credit, up to the cap, the rest of a period carried over.
void Refill(Player& player, int64_t now);
// Spends at a level start as the client does; at or above the cap the refill clock starts now.
void SpendEnergy(Player& player, int count, int64_t now);

}  // namespace sandbox
