/*
 * Keeps one row of idiom-chain state per player and decides when a run may start, end and pay.
 * ChainBook only loads and stores whole records, while the free functions change a record in
 * memory, so a start or an end lasts only once the caller writes the record back. EndChainRun
 * moves no counters: its true answer is the cue for PayChainRun.
 */
#include "sandbox/rules/chain.h"

#include <algorithm>
#include <string>

#include "sandbox/rules/rankings.h"
#include "sandbox/rules/unread_pay.h"
#include "sandbox/store/database.h"
#include "sandbox/wire/errors.h"

namespace sandbox {
namespace {

constexpr char kSchema[] = R"(
  CREATE TABLE IF NOT EXISTS chain_runs(uid INTEGER PRIMARY KEY, day INTEGER NOT NULL,
                                        usedToday INTEGER NOT NULL, extrasUsed INTEGER NOT NULL,
                                        running INTEGER NOT NULL, chip INTEGER NOT NULL,
                                        paidLast INTEGER NOT NULL, paidChip INTEGER NOT NULL);
)";

}  // namespace

ChainBook::ChainBook(Database& db) : db_(db) { db_.Execute(kSchema); }

ChainRecord ChainBook::Read(int64_t uid) {
  ChainRecord record;
  auto row = db_.Prepare(
      "SELECT day, usedToday, extrasUsed, running, chip, paidLast, paidChip FROM chain_runs WHERE uid = ?");
  if (!row.Bind(1, uid).Step()) return record;
  record.plays.day = row.Long(0);
  record.plays.used = static_cast<int>(row.Long(1));
  record.plays.extrasUsed = static_cast<int>(row.Long(2));
  record.running = row.Long(3) != 0;
  record.chip = static_cast<int>(row.Long(4));
  record.paidLast = row.Long(5) != 0;
  record.paidChip = static_cast<int>(row.Long(6));
  return record;
}

void ChainBook::Write(int64_t uid, const ChainRecord& record) {
  // The values go in by position, in the column order of kSchema, so a change to the table must be
  // matched here.
  db_.Prepare("INSERT OR REPLACE INTO chain_runs VALUES(?, ?, ?, ?, ?, ?, ?, ?)")
      .Bind(1, uid)
      .Bind(2, record.plays.day)
      .Bind(3, record.plays.used)
      .Bind(4, record.plays.extrasUsed)
      .Bind(5, record.running ? 1 : 0)
      .Bind(6, record.chip)
      .Bind(7, record.paidLast ? 1 : 0)
      .Bind(8, record.paidChip)
      .Run();
}

int ChainPlaysLeft(ChainRecord& record, const Player& player, int64_t now) {
  return record.plays.Left(player, now);
}

void StartChainRun(ChainRecord& record, const Player& player, int chip, int64_t now) {
  // Spend throws before the run's own fields change, so a refused start leaves a waiting run and
  // the paid mark as they were.
  record.plays.Spend(player, now, "今天的接龙次数已用完，明天再来吧");
  record.running = true;
  record.chip = chip;
  record.paidLast = false;
  record.paidChip = kNoChainChip;
}

bool EndChainRun(ChainRecord& record, int chip) {
  if (record.running && record.chip == chip) {
    record.running = false;
    record.paidLast = true;
    record.paidChip = chip;
    record.chip = kNoChainChip;
    return true;
  }
  // After chip 12 is paid, a second end for 12 answers false, while an end for 13 is refused.
  if (!record.running && record.paidLast && record.paidChip == chip) return false;
  throw Refusal(errcode::kNothingDue, "没有进行中的接龙");
}

void PayChainRun(Player& player) { PayUnread(player, {.energy = kChainEnergy, .diamond = kChainDiamonds}); }

}  // namespace sandbox
