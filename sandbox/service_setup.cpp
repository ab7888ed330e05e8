/*
 * Changes accounts directly, without a request: the public methods here hand ChangeAccount a
 * callback, which edits the player under the data lock and inside one SQLite transaction. The
 * callback's answer decides between saving with a commit and leaving everything as it was.
 * ContextFor gathers the store, the tables and the current settings that such work needs.
 */
#include <nlohmann/json.hpp>

#include <fstream>

#include "sandbox/routes/context.h"
#include "sandbox/rules/cash_bags.h"
#include "sandbox/rules/chips.h"
#include "sandbox/rules/goods.h"
#include "sandbox/rules/player.h"
#include "sandbox/rules/seed.h"
#include "sandbox/service.h"

namespace sandbox {

// The values are positional, so their order must follow that of Context. The atomics are loaded
// once here, so a setter called later shows only in the next context.
Context Service::ContextFor(const Fields& fields, int64_t now, const TestAccount* testAccount) {
  return {fields,
          store_,
          tables_,
          random_,
          options_.event,
          options_.cashBags,
          origin_,
          now,
          onlinePackCooldown_.load(),
          options_.releaseFolder,
          releaseRoot_,
          testAccount,
          diamondLevelStart_.load(),
          autoLevelStart_.load()};
}

bool Service::ChangeAccount(const std::string& userId, const std::function<bool(Player&)>& change) {
  // Taken before the transaction and so released after it: a rollback in the destructor still runs
  // under the lock.
  const std::lock_guard lock(dataMutex_);
  Transaction transaction(store_.db());
  const Fields none = Fields::FromForm({});
  const Context context = ContextFor(none, Now(), nullptr);
  Player player;
  context.Account(userId, player);
  // Leaving without Commit rolls back, which also undoes an account that was made just above.
  if (!change(player)) return false;
  context.Save(player);
  transaction.Commit();
  return true;
}

std::string Service::SeedPlayer(const std::string& userId, int level) {
  std::string record;
  ChangeAccount(userId, [&](Player& player) {
    SeedAtLevel(player, tables_, level, random_);
    record = UserRecord(player).dump();
    return true;
  });
  return record;
}

void Service::AddGift(const std::string& userId, int gtype, int gid, int count) {
  ChangeAccount(userId, [&](Player& player) {
    player.gifts.push_back({gtype, gid, count});
    player.hasGift = true;
    return true;
  });
}

void Service::FillWallet(const std::string& userId) {
  ChangeAccount(userId, [&](Player& player) {
    player.isAuth = true;
    // The ledger writes through the store's own connection, so its bags belong to the open
    // transaction and stand or fall with the player record.
    CashLedger cash(store_.db());
    const int smallest = CashGrades().front().cash;
    // Takes the first grade as the smallest. A balance already there gets no bag; otherwise bags
    // are granted and opened until it is reached.
    while (cash.Balance(player.uid) < smallest) {
      const CashBag bag = cash.Grant(player.uid, "role", 2, false, random_);
      cash.Open(player.uid, bag.earnID, bag.earnType, bag.openType);
    }
    return true;
  });
}

int Service::AwardChallengeChip(const std::string& userId) {
  int chip = 0;
  ChangeAccount(userId, [&](Player& player) {
    ChipLedger ledger(store_.db());
    // The qualifier is needed: inside the class the plain name finds this member, which hides the
    // free function.
    chip = sandbox::AwardChallengeChip(ledger, tables_, random_, player.uid);
    return true;
  });
  return chip;
}

bool Service::CreditPurchase(const std::string& userId, const std::string& goodsId) {
  return ChangeAccount(userId,
                       [&](Player& player) { return CreditGoods(player, tables_.shop(), goodsId, Now()); });
}

}  // namespace sandbox
