#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <vector>

#include "sandbox/rules/player.h"
#include "sandbox/rules/tables.h"

namespace sandbox {

class Random;
struct JudgePush;

inline constexpr int kJudgeQuestions = 21;
inline constexpr int kJudgeDailyGames = 3;
// What a won game pays, as the tuned configuration tells the game.
inline constexpr int kJudgeEnergy = 2;
inline constexpr int kJudgeDiamonds = 20;
// The game mode under which the extra games bought with a video are counted.
inline constexpr int kJudgeMode = 1;

// A new day (the server's, in China) brings the day's games back.
void RefreshJudgeDay(JudgeRecord& judge, int64_t now);

// Spends one of the day's games, else an extra one bought with a video, and draws the game's distinct
// questions. Throws Refusal when no game is left.
std::vector<JudgeRow> StartJudgeGame(Player& player, const Tables& tables, Random& random, int64_t now);

// Ends the running game. A won game is paid at its first end only: true when this end paid it.
bool EndJudgeGame(Player& player, bool won, int64_t now);

// The device counts every win, online or offline, on from the count of the last login record it read; what it
// pushes beyond the wins paid so far is paid now. A lost reply, a reconnect or a new day changes nothing of
// this. The device's spent chances of today stand; it cannot give itself more.
void MergeJudgePush(Player& player, const JudgePush& push, int64_t now);

// The login's judge record ("activityData"."typo"), with the wins paid so far as the count that the device
// goes on from.
nlohmann::json JudgeLoginRecord(Player& player, int64_t now);

}  // namespace sandbox
