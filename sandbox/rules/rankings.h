#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>

namespace sandbox {

struct Player;

// The three leaderboards of the home screen: levels reached, levels reached among the week's players, and the
// day's best combo. Each ranks by the figure its rows show.
enum class Board { World, Week, Combo };

// Days and weeks as the boards count them, in China's time.
int64_t DayOf(int64_t now);
int64_t WeekOf(int64_t now);

// Keeps the player's week and day figures after a passed level with that combo.
void RecordPass(Player& player, int combo, int64_t now);

// The board's "ranks": the player among sample rivals, who are made afresh each day and stand around the
// player's own figure, so that the list always has someone above and below. Avatars are served below
// `origin`.
nlohmann::json Ranks(Board board, const Player& player, int64_t now, const std::string& origin);

}  // namespace sandbox
