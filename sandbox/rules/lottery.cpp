/*
 * Keeps the count of each player's lottery draws for the day and the lanterns that a festival
 * double may still pay, and chooses prizes. The ledger's methods read and write two tables that
 * hold one row per player. The draw functions only choose: they touch neither the ledger nor the
 * player, so the caller has to spend the draw and hand out the prize.
 */
#include "sandbox/rules/lottery.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "sandbox/rules/chips.h"
#include "sandbox/rules/player.h"
#include "sandbox/rules/random.h"
#include "sandbox/rules/tables.h"
#include "sandbox/store/database.h"

namespace sandbox {
namespace {

constexpr char kSchema[] = R"(
  CREATE TABLE IF NOT EXISTS lottery_days(uid INTEGER PRIMARY KEY, day INTEGER NOT NULL,
                                          freeUsed INTEGER NOT NULL, paidUsed INTEGER NOT NULL);
  CREATE TABLE IF NOT EXISTS festival_double(uid INTEGER PRIMARY KEY, lanterns INTEGER NOT NULL);
)";

using namespace item;
constexpr int kMemberDouble = 3;

struct Used {
  int freeUsed = 0;
  int paidUsed = 0;
};

// A row of another day reads as nothing used, so a new day needs no cleanup; the next Spend
// replaces the stale row.
Used ReadUsed(Database& db, int64_t uid, int64_t day) {
  auto row = db.Prepare("SELECT day, freeUsed, paidUsed FROM lottery_days WHERE uid = ?");
  if (!row.Bind(1, uid).Step() || row.Long(0) != day) return {};
  return {static_cast<int>(row.Long(1)), static_cast<int>(row.Long(2))};
}

// Weighted, so that the large prizes stay rare.
struct Option {
  int weight;
  LotteryPrize prize;
};

}  // namespace

LotteryLedger::LotteryLedger(Database& db) : db_(db) { db_.Execute(kSchema); }

LotteryCounts LotteryLedger::Counts(int64_t uid, int64_t day) {
  const Used used = ReadUsed(db_, uid, day);
  return {std::max(0, kLotteryFreeDraws - used.freeUsed), std::max(0, kLotteryPaidDraws - used.paidUsed)};
}

void LotteryLedger::ResetDay(int64_t uid) {
  db_.Prepare("DELETE FROM lottery_days WHERE uid = ?").Bind(1, uid).Run();
}

bool LotteryLedger::Spend(int64_t uid, int64_t day) {
  Used used = ReadUsed(db_, uid, day);
  if (used.freeUsed < kLotteryFreeDraws) {
    used.freeUsed += 1;
  } else if (used.paidUsed < kLotteryPaidDraws) {
    used.paidUsed += 1;
  } else {
    return false;
  }
  // The uid is the primary key, so REPLACE swaps the whole row, and an earlier day's counts go
  // with it.
  db_.Prepare("INSERT OR REPLACE INTO lottery_days(uid, day, freeUsed, paidUsed) VALUES(?, ?, ?, ?)")
      .Bind(1, uid)
      .Bind(2, day)
      .Bind(3, used.freeUsed)
      .Bind(4, used.paidUsed)
      .Run();
  return true;
}

// The amount must not be negative, since PayDouble uses it as the upper end of a clamp that starts
// at 0.
void LotteryLedger::OweDouble(int64_t uid, int lanterns) {
  db_.Prepare("INSERT OR REPLACE INTO festival_double(uid, lanterns) VALUES(?, ?)")
      .Bind(1, uid)
      .Bind(2, lanterns)
      .Run();
}

int LotteryLedger::PayDouble(int64_t uid, int asked, bool member) {
  auto row = db_.Prepare("SELECT lanterns FROM festival_double WHERE uid = ?");
  const int owed = row.Bind(1, uid).Step() ? static_cast<int>(row.Long(0)) : 0;
  // The row goes whatever was asked, so even a call that asks for 0 uses the double up. With 10
  // lanterns owed, a member who asks for 50 gets 30, anyone else 10; without a row the answer is
  // 0.
  db_.Prepare("DELETE FROM festival_double WHERE uid = ?").Bind(1, uid).Run();
  return std::clamp(asked, 0, owed * (member ? kMemberDouble : 1));
}

LotteryPrize DrawLotteryPrize(const Tables& tables, const std::vector<int>& pool, const Player& player,
                              const ChipState& chips, Random& random) {
  std::vector<int> brides;
  for (const int wife : pool)
    if (tables.Wife(wife) && !std::ranges::count(player.wives, wife)) brides.push_back(wife);
  // These three are there on every draw, so the list is never empty. With a bride and a chip the
  // weights add up to 100; without both they add up to 80, and energy's share rises from 30 in 100
  // to 30 in 80.
  std::vector<Option> options = {{30, {kEnergy, random.Between(2, 5), 0}},
                                 {25, {kTip, random.Between(2, 3), 0}},
                                 {25, {kIngot, random.Between(2, 5) * 10, 0}}};
  if (!brides.empty()) {
    const int bride = brides[static_cast<size_t>(random.Between(0, static_cast<int>(brides.size()) - 1))];
    options.push_back({5, {kWife, 1, bride}});
  }
  if (const int chip = DrawChip(tables, chips, random); chip != 0) options.push_back({15, {kChip, 1, chip}});
  int total = 0;
  for (const Option& option : options) total += option.weight;
  int roll = random.Between(1, total);
  for (const Option& option : options) {
    // A roll of 60 falls to 30, then to 5, then to -20, which picks the ingots. The roll starts at
    // 1, so landing on exactly 0 still belongs to the current option.
    roll -= option.weight;
    if (roll <= 0) return option.prize;
  }
  return options.front().prize;
}

std::string DrawFestivalPrize(const nlohmann::json& prizes, const std::vector<std::string>& gains,
                              Random& random) {
  std::vector<std::string> left;
  for (const auto& [id, prize] : prizes.items())
    if (!std::ranges::count(gains, id)) left.push_back(id);
  // Leaves before the draw below, whose range would otherwise run from 0 to -1.
  if (left.empty()) return {};
  return left[static_cast<size_t>(random.Between(0, static_cast<int>(left.size()) - 1))];
}

}  // namespace sandbox
