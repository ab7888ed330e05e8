#include "sandbox/rules/test_account.h"

#include "sandbox/game_server.h"
#include "sandbox/rules/chain.h"
#include "sandbox/rules/challenge.h"
#include "sandbox/rules/judge.h"
#include "sandbox/rules/lottery.h"
#include "sandbox/rules/poem.h"
#include "sandbox/rules/rankings.h"

namespace sandbox {
namespace {

// Runs over the whole kept text whatever is given.
bool SameText(std::string_view given, std::string_view kept) {
  unsigned differs = given.size() == kept.size() ? 0 : 1;
  for (size_t i = 0; i < kept.size(); ++i)
    differs |=
        static_cast<unsigned char>(kept[i]) ^ (i < given.size() ? static_cast<unsigned char>(given[i]) : 0U);
  return differs == 0;
}

// The chain and the poem duel keep their day's plays alike, each in a table of its own.
template <class Ledger>
void FreshPlays(Ledger ledger, int64_t uid, int64_t day) {
  auto record = ledger.Read(uid);
  record.plays.day = day;
  record.plays.used = 0;
  ledger.Write(uid, record);
}

}  // namespace

bool IsTestAccount(const TestAccount* account, std::string_view user, std::string_view password) {
  if (!account || account->user.empty() || account->password.empty()) return false;
  // Both are compared in full, whichever fails.
  const bool userMatches = SameText(user, account->user);
  const bool passwordMatches = SameText(password, account->password);
  return userMatches && passwordMatches;
}

void ResetDay(Player& player, Database& db, const DayReset& reset, int64_t now) {
  const int64_t day = DayOf(now);
  if (reset.chain) FreshPlays(ChainBook(db), player.uid, day);
  if (reset.poem) FreshPlays(PoemLedger(db), player.uid, day);
  if (reset.judge) {
    player.judge.day = day;
    player.judge.remainCount = kJudgeDailyGames;
  }
  if (reset.lottery) LotteryLedger(db).ResetDay(player.uid);
  if (reset.challenge) ChallengeLedger(db).Forget(player.uid, static_cast<int>(day));
}

}  // namespace sandbox
