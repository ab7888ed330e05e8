/*
 * Runs the poem duel: a start spends a game and draws the poems, and a finish pays the run once.
 * Both work on a PoemRecord in memory, whose flags `running` and `paid` tell a fresh end from a
 * repeated one. The caller reads the record from the ledger and must write it back after either
 * step, or the spent game and the payment are forgotten.
 */
#include "sandbox/rules/poem.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

#include "sandbox/rules/random.h"
#include "sandbox/rules/rankings.h"
#include "sandbox/rules/unread_pay.h"
#include "sandbox/rules/wives.h"
#include "sandbox/store/database.h"
#include "sandbox/wire/errors.h"

namespace sandbox {
namespace {

constexpr char kSchema[] = R"(
  CREATE TABLE IF NOT EXISTS poem_runs(uid INTEGER PRIMARY KEY, day INTEGER NOT NULL, remain INTEGER NOT NULL,
                                       extras INTEGER NOT NULL, running INTEGER NOT NULL,
                                       paid INTEGER NOT NULL, wife INTEGER NOT NULL);
)";

// The difficulty of each level of a run.
constexpr std::array<int, kPoemLevels> kLevelDifficulty = {0, 0, 1, 1, 2};
// One complete run in this many brings a poetess, while one is missing.
constexpr int kWifeOdds = 3;

// Distinct poems of one difficulty, as many as asked or as the table has.
void Draw(const std::vector<std::string>& poems, int count, Random& random, std::vector<std::string>& into) {
  std::vector<std::string> left = poems;
  // Poems picked for earlier levels are taken out first, which keeps a run free of repeats even
  // when two levels share a difficulty.
  std::erase_if(left, [&](const std::string& poem) { return std::ranges::count(into, poem) > 0; });
  for (int i = 0; i < count && !left.empty(); ++i) {
    const int pick = random.Between(0, static_cast<int>(left.size()) - 1);
    into.push_back(left[pick]);
    left.erase(left.begin() + pick);
  }
}

}  // namespace

PoemLedger::PoemLedger(Database& db) : db_(db) { db_.Execute(kSchema); }

// A player without a row gets the default record: nothing running, nothing paid, no wife.
PoemRecord PoemLedger::Read(int64_t uid) {
  PoemRecord record;
  auto row = db_.Prepare("SELECT day, remain, extras, running, paid, wife FROM poem_runs WHERE uid = ?");
  if (row.Bind(1, uid).Step()) {
    // The table keeps the day's games left.
    record.plays.day = row.Long(0);
    // The record counts games used where the table holds games left, and Write turns it round
    // again: one used is stored as 3 - 1 = 2 and read back as 3 - 2 = 1.
    record.plays.used = kPoemDailyGames - static_cast<int>(row.Long(1));
    record.plays.extrasUsed = static_cast<int>(row.Long(2));
    record.running = row.Long(3) != 0;
    record.paid = row.Long(4) != 0;
    record.wife = static_cast<int>(row.Long(5));
  }
  return record;
}

void PoemLedger::Write(int64_t uid, const PoemRecord& record) {
  db_.Prepare(
         "INSERT OR REPLACE INTO poem_runs(uid, day, remain, extras, running, paid, wife) "
         "VALUES(?, ?, ?, ?, ?, ?, ?)")
      .Bind(1, uid)
      .Bind(2, record.plays.day)
      .Bind(3, kPoemDailyGames - record.plays.used)
      .Bind(4, record.plays.extrasUsed)
      .Bind(5, record.running ? 1 : 0)
      .Bind(6, record.paid ? 1 : 0)
      .Bind(7, record.wife)
      .Run();
}

int PoemGamesLeft(PoemRecord& record, const Player& player, int64_t now) {
  return record.plays.Left(player, now);
}

PoemRun StartPoemGame(PoemRecord& record, const Player& player, const Tables& tables, Random& random,
                      int64_t now) {
  // Comes first so that a refusal leaves the flags of the last run as they were.
  record.plays.Spend(player, now, "今天的诗词对决次数已用完，明天再来吧");
  PoemRun run;
  // The bank's size equals `level` only until this level has its poem, which ends the inner loop.
  // With a single poem of difficulty 0, the second level takes one of difficulty 1. If even
  // difficulty 2 has none left, the later levels find nothing either and the bank stays short.
  for (int level = 0; level < kPoemLevels; ++level) {
    const int difficulty = kLevelDifficulty[level];
    // A thin difficulty lends its place to the next one up, so the run still rises.
    for (int d = difficulty; d < 3 && std::ssize(run.bank) == level; ++d)
      Draw(tables.poems(d), 1, random, run.bank);
  }
  run.cooldown = kPoemSeconds;
  run.gameLeft = PoemGamesLeft(record, player, now);
  record.running = true;
  // Must be cleared, or FinishPoemGame would answer with the last run's wife and pay nothing for
  // this one.
  record.paid = false;
  record.wife = -1;
  return run;
}

int FinishPoemGame(PoemRecord& record, Player& player, const Tables& tables, Random& random) {
  // Checked before `running`, which the first end has already cleared; the other way round, an end
  // sent again would be refused.
  if (record.paid) return record.wife;
  if (!record.running) throw Refusal(errcode::kNothingDue, "没有进行中的对决");
  PayUnread(player, {.energy = kPoemEnergy, .diamond = kPoemDiamonds});
  std::vector<int> missing;
  for (const int wife : kPoemWives) {
    if (tables.Wife(wife) && std::ranges::find(player.wives, wife) == player.wives.end())
      missing.push_back(wife);
  }
  int won = -1;
  // With all four missing, each poetess has a chance of 1 in 12 per run. Once none is missing, no
  // number is drawn.
  if (!missing.empty() && random.Between(1, kWifeOdds) == 1) {
    won = missing[random.Between(0, static_cast<int>(missing.size()) - 1)];
    AddWife(tables, player.wives, won);
  }
  record.running = false;
  record.paid = true;
  record.wife = won;
  return won;
}

}  // namespace sandbox
