#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <map>
#include <set>

namespace sandbox {

class Database;
class Random;
class Tables;

// What the server keeps of a player's story chips. The client's copy is replaced by this one at every sync
// and reports nothing back, so every feature that hands out a chip must issue it here.
struct ChipState {
  // Announced for the next finished daily challenge.
  int nextChip = 0;
  // Awarded by a finished challenge and not yet claimed.
  int remainingChip = 0;
  std::map<int, int> got;
  std::set<int> rewarded;
};

class ChipLedger {
 public:
  // Makes its tables when the data file has none yet.
  explicit ChipLedger(Database& db);

  ChipState Read(int64_t uid);
  void Issue(int64_t uid, int chip);
  void SetPending(int64_t uid, int nextChip, int remainingChip);
  // False when the story was paid before.
  bool MarkRewarded(int64_t uid, int sid);

 private:
  Database& db_;
};

// A chip the player lacks from the first story that is not complete, or any chip once all are; 0 without
// stories.
int DrawChip(const Tables& tables, const ChipState& state, Random& random);

// The chip keys that the client's chip store reads: "nextChip", "remainingChip", "rewardIdiom" and "got".
// A player who has no chip announced yet is given one to aim for.
nlohmann::json ChipFields(ChipLedger& ledger, const Tables& tables, Random& random, int64_t uid);

// A finished daily challenge: the announced chip becomes the one to claim. Answers it.
int AwardChallengeChip(ChipLedger& ledger, const Tables& tables, Random& random, int64_t uid);

}  // namespace sandbox
