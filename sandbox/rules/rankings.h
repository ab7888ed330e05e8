#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "sandbox/rules/player.h"

namespace sandbox {

struct Player;

// The three leaderboards of the home screen: levels reached, levels reached among the week's players, and the
// day's best combo, each ranked by the figure its rows show; and the challenge's flower rank.
enum class Board { World, Week, Combo, Flower };

// Days and weeks as the boards count them, in China's time.
int64_t DayOf(int64_t now);
int64_t WeekOf(int64_t now);

// Keeps the player's week and day figures after a passed level with that combo.
void RecordPass(Player& player, int combo, int64_t now);

// The board's "ranks": the player among sample rivals, who are made afresh each day and stand around the
// player's own figure, so that the list always has someone above and below. Avatars are served below
// `origin`.
nlohmann::json Ranks(Board board, const Player& player, int64_t now, const std::string& origin);

// A player who solved a challenge task, in that many seconds.
struct Solver {
  Player player;
  int64_t seconds = 0;
};

// A challenge task, fastest first: the day's sample rivals and the players who solved it. Each row carries
// its "duration". A sample rival shows the same flowers here as on the day's flower rank.
nlohmann::json DailyRanks(const std::vector<Solver>& solvers, int64_t taskId, int64_t now,
                          const std::string& origin);

// Sample rivals take a player's own level, one an hour after it went up, on top of those counted as
// `answers`; the maker is not among them.
int QuestionTakers(int64_t uploadedAt, int64_t answers, int64_t now);
nlohmann::json QuestionRanks(int64_t qid, int takers, int64_t now, const std::string& origin);

}  // namespace sandbox
