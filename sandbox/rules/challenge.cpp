/*
 * Builds the day's board from the level tables and keeps each player's run of it in one row per
 * player and task. A run passes through Start, Finish and MarkRewarded; the last two read the row
 * first and answer false when it is absent or already marked. MarkRewarded looks only at the
 * rewarded flag, so whether the run was solved, and in what time, is for its caller to check.
 */
#include "sandbox/rules/challenge.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <numeric>
#include <random>
#include <stdexcept>

#include "sandbox/rules/tables.h"
#include "sandbox/store/database.h"

namespace sandbox {
namespace {

using nlohmann::json;

constexpr char kSchema[] = R"(
  CREATE TABLE IF NOT EXISTS challenge_runs(uid INTEGER NOT NULL, taskId INTEGER NOT NULL,
                                            startT INTEGER NOT NULL, finishT INTEGER NOT NULL DEFAULT 0,
                                            rewarded INTEGER NOT NULL DEFAULT 0, PRIMARY KEY(uid, taskId));
)";
constexpr char kColumns[] = "SELECT uid, taskId, startT, finishT, rewarded FROM challenge_runs ";

// Small boards are over before the clock means anything.
constexpr size_t kLeastIdioms = 4;
constexpr char kAuthor[] = "四字格";

// Reads by position, so the order of columns in kColumns must stay in step with the fields of
// ChallengeRun.
ChallengeRun RunOf(const Database::Statement& row) {
  return {row.Long(0), static_cast<int>(row.Long(1)), row.Long(2), row.Long(3), row.Long(4) != 0};
}

// The pointers lead to the level objects that the tables yield and are good only while those live.
// Levels with barriers are left out, which is why the board can send an empty barrier list.
std::vector<const json*> Candidates(const Tables& tables) {
  std::vector<const json*> fit;
  for (const json& level : tables.levels()) {
    if (level.value("idiom", json::array()).size() >= kLeastIdioms &&
        level.value("barrier", json::array()).empty())
      fit.push_back(&level);
  }
  return fit;
}

}  // namespace

json ChallengeBoard(const Tables& tables, int64_t day) {
  const std::vector<const json*> fit = Candidates(tables);
  if (fit.empty()) return nullptr;
  // Seeded by the day alone, so that every call of the day, and every player, sees the same board.
  std::mt19937_64 random(static_cast<uint64_t>(day) * 0x9E3779B97F4A7C15ULL);
  // The levels take turns: with 5 fit levels, day 12 takes index 2 and day 17 takes it again. A
  // change in the number of fit levels shifts the turn.
  const json& level = *fit[static_cast<size_t>(day) % fit.size()];
  const json& word = level.at("word");
  std::vector<size_t> order(word.size());
  std::iota(order.begin(), order.end(), 0);
  // A shuffle can by chance give back the laid order, which would spell the answers, so it is
  // repeated until the order differs. A single cell has no other order and would loop forever,
  // hence the size check. The result of std::shuffle for a given seed may differ between standard
  // libraries.
  const std::vector<size_t> asLaid = order;
  while (order.size() > 1 && order == asLaid) std::shuffle(order.begin(), order.end(), random);

  json board = {{"word", json::array()},
                {"barrier", json::array()},
                {"idiom", level.at("idiom")},
                {"posx", json::array()},
                {"posy", json::array()},
                {"answer", json::array()},
                {"id", day},
                {"mod", 0},
                {"name", kAuthor},
                {"headImg", ""}};
  // Character and coordinates are taken by the same cell index, so each character keeps its place
  // on the board and only the listing order changes.
  for (size_t cell : order) {
    board["word"].push_back(word.at(cell));
    board["posx"].push_back(level.at("posx").at(cell));
    board["posy"].push_back(level.at("posy").at(cell));
  }
  return board;
}

ChallengeLedger::ChallengeLedger(Database& db) : db_(db) { db_.Execute(kSchema); }

std::optional<ChallengeRun> ChallengeLedger::Read(int64_t uid, int taskId) {
  auto row = db_.Prepare(std::string(kColumns) + "WHERE uid = ? AND taskId = ?");
  if (!row.Bind(1, uid).Bind(2, taskId).Step()) return std::nullopt;
  return RunOf(row);
}

ChallengeRun ChallengeLedger::Start(int64_t uid, int taskId, int64_t now) {
  // The primary key turns a second insert into a no-op. Starts at 100 and 160 both answer startT
  // 100, so starting again does not reset the clock.
  db_.Prepare("INSERT OR IGNORE INTO challenge_runs(uid, taskId, startT) VALUES(?, ?, ?)")
      .Bind(1, uid)
      .Bind(2, taskId)
      .Bind(3, now)
      .Run();
  std::optional<ChallengeRun> run = Read(uid, taskId);
  if (!run) throw std::runtime_error("a challenge run was not stored");
  return *run;
}

void ChallengeLedger::Forget(int64_t uid, int taskId) {
  db_.Prepare("DELETE FROM challenge_runs WHERE uid = ? AND taskId = ?").Bind(1, uid).Bind(2, taskId).Run();
}

bool ChallengeLedger::Finish(int64_t uid, int taskId, int64_t finishT) {
  const auto run = Read(uid, taskId);
  // A finishT of 0 means unsolved, so the first finish stands and a later, different time cannot
  // replace it.
  if (!run || run->finishT != 0) return false;
  db_.Prepare("UPDATE challenge_runs SET finishT = ? WHERE uid = ? AND taskId = ?")
      .Bind(1, finishT)
      .Bind(2, uid)
      .Bind(3, taskId)
      .Run();
  return true;
}

bool ChallengeLedger::MarkRewarded(int64_t uid, int taskId) {
  const auto run = Read(uid, taskId);
  if (!run || run->rewarded) return false;
  db_.Prepare("UPDATE challenge_runs SET rewarded = 1 WHERE uid = ? AND taskId = ?")
      .Bind(1, uid)
      .Bind(2, taskId)
      .Run();
  return true;
}

std::vector<ChallengeRun> ChallengeLedger::Solvers(int taskId) {
  // Equal durations are settled by the earlier finish, then by uid, which keeps the order stable
  // between calls. Runs 100 to 150 and 120 to 170 both last 50, and the first one leads.
  auto rows = db_.Prepare(std::string(kColumns) +
                          "WHERE taskId = ? AND finishT > 0 ORDER BY finishT - startT, finishT, uid");
  rows.Bind(1, taskId);
  std::vector<ChallengeRun> solvers;
  while (rows.Step()) solvers.push_back(RunOf(rows));
  return solvers;
}

}  // namespace sandbox
