#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <vector>

namespace sandbox {

class Database;
class Tables;

// Every player gets the same board on a day: one of the game's own levels, whose cells come in an order of
// the day's own so that the tray under the board does not spell the answers. Its id is the day, which is also
// the challenge's task id. Null when the tables hold no level fit for it.
nlohmann::json ChallengeBoard(const Tables& tables, int64_t day);

// One player's go at one day's challenge.
struct ChallengeRun {
  int64_t uid = 0;
  int taskId = 0;
  int64_t startT = 0;
  // 0 until solved.
  int64_t finishT = 0;
  bool rewarded = false;

  int64_t duration() const { return finishT - startT; }
};

class ChallengeLedger {
 public:
  static constexpr int64_t kRewardSeconds = 60;

  // Makes its table when the data file has none yet.
  explicit ChallengeLedger(Database& db);

  std::optional<ChallengeRun> Read(int64_t uid, int taskId);
  // The first start of the day is kept: every later one answers the same run.
  ChallengeRun Start(int64_t uid, int taskId, int64_t now);
  // False when it was solved before, which changes nothing.
  bool Finish(int64_t uid, int taskId, int64_t finishT);
  // False when it was paid before.
  bool MarkRewarded(int64_t uid, int taskId);
  // Drops the player's go at the task, so that it can start afresh.
  void Forget(int64_t uid, int taskId);
  // The day's solvers, fastest first, for the rankings.
  std::vector<ChallengeRun> Solvers(int taskId);

 private:
  Database& db_;
};

}  // namespace sandbox
