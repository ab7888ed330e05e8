#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sandbox/rules/daily_plays.h"
#include "sandbox/rules/player.h"
#include "sandbox/rules/tables.h"

namespace sandbox {

class Database;
class Random;

inline constexpr int kPoemDailyGames = 3;
// Levels of a run, one poem each, easy ones first.
inline constexpr int kPoemLevels = 5;
inline constexpr int kPoemSeconds = 60;
// What a complete run pays, as the tuned configuration tells the game.
inline constexpr int kPoemEnergy = 2;
inline constexpr int kPoemDiamonds = 20;
// The game mode under which the extra games bought with a video are counted.
inline constexpr int kPoemMode = 3;
// The poetesses, won only in the duel.
inline const std::vector<int> kPoemWives = {46, 47, 48, 49};

// The duel as the server keeps it, beside the player's record.
struct PoemRecord {
  DailyPlays plays{.mode = kPoemMode, .perDay = kPoemDailyGames};
  // A run was started and has not been paid yet; a new start drops it.
  bool running = false;
  // Whether the last run was paid, and the wife it paid (-1 for none), for an end that is sent again.
  bool paid = false;
  int wife = -1;
};

class PoemLedger {
 public:
  // Makes its table when the data file has none yet.
  explicit PoemLedger(Database& db);
  PoemRecord Read(int64_t uid);
  void Write(int64_t uid, const PoemRecord& record);

 private:
  Database& db_;
};

struct PoemRun {
  std::vector<std::string> bank;
  int cooldown = 0;
  int gameLeft = 0;
};

// Today's games left, the bought ones included.
int PoemGamesLeft(PoemRecord& record, const Player& player, int64_t now);

// Spends one of the day's games, else a bought one, and draws the run's distinct poems, rising in
// difficulty. Throws Refusal when no game is left.
PoemRun StartPoemGame(PoemRecord& record, const Player& player, const Tables& tables, Random& random,
                      int64_t now);

// Pays the started run once, maybe with a poetess the player lacks; an end sent again answers what the first
// paid. Answers the wife, or -1. Throws Refusal when no run was started.
int FinishPoemGame(PoemRecord& record, Player& player, const Tables& tables, Random& random);

}  // namespace sandbox
