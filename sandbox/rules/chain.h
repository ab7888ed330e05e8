#pragma once

#include <cstdint>

#include "sandbox/rules/daily_plays.h"
#include "sandbox/rules/player.h"

namespace sandbox {

class Database;

inline constexpr int kChainDailyPlays = 3;
// The game mode under which the extra plays bought with a video are counted.
inline constexpr int kChainMode = 2;
// What a finished chain pays, as the tuned configuration tells the game.
inline constexpr int kChainEnergy = 2;
inline constexpr int kChainDiamonds = 20;
// The chip of a run that aims at none.
inline constexpr int kNoChainChip = -1;

// The idiom chain as the server keeps it for one player.
struct ChainRecord {
  DailyPlays plays{.mode = kChainMode, .perDay = kChainDailyPlays};
  // A run waits for its end, aiming at `chip`.
  bool running = false;
  int chip = kNoChainChip;
  // The chip of the run paid last, while no run has started since: a retried end of it is answered again.
  bool paidLast = false;
  int paidChip = kNoChainChip;
};

// Keeps the records in a table of their own.
class ChainBook {
 public:
  // Makes its table when the data file has none yet.
  explicit ChainBook(Database& db);

  ChainRecord Read(int64_t uid);
  void Write(int64_t uid, const ChainRecord& record);

 private:
  Database& db_;
};

// The plays left today: the day's own, then the extras bought.
int ChainPlaysLeft(ChainRecord& record, const Player& player, int64_t now);

// Spends a play and starts a run aiming at `chip`; a run left without an end is replaced. Throws Refusal
// when no play is left.
void StartChainRun(ChainRecord& record, const Player& player, int chip, int64_t now);

// Ends the run that aims at `chip`. True when this end pays it; false for a retried end of the run paid
// last. Throws Refusal for any other end.
bool EndChainRun(ChainRecord& record, int chip);

// What a finished run pays to the counters.
void PayChainRun(Player& player);

}  // namespace sandbox
