#include <nlohmann/json.hpp>

#include "sandbox/routes/context.h"
#include "sandbox/routes/handlers.h"
#include "sandbox/rules/cash_bags.h"
#include "sandbox/rules/online_time.h"
#include "sandbox/rules/random.h"
#include "sandbox/store/database.h"
#include "sandbox/store/store.h"
#include "sandbox/wire/envelope.h"

namespace sandbox {
namespace {

// Whether the ledger still holds the bag unopened.
bool Unopened(Database& db, const std::string& earnID) {
  auto found = db.Prepare("SELECT opened FROM cash_bags WHERE earnID = ?");
  return found.Bind(1, earnID).Step() && found.Long(0) == 0;
}

}  // namespace

// A diamond pack after a watched video; the diamonds reach the game with the next user record.
nlohmann::json OnlinePackStart(const Context& context) {
  Player player = context.PlayerByUid();
  TakeOnlinePack(player, context.now, context.onlinePackCooldown);
  context.Save(player);
  return Ok();
}

// How the online-time bags stand, with a bag that has fallen due handed out.
nlohmann::json MultiRedInfo(const Context& context) {
  Player player = context.PlayerByUid();
  if (!context.cashBags) return Ok({{"LeftCount", 0}, {"cashBag", nullptr}, {"leftTime", 0}});
  CashLedger cash(context.store.db());
  const BagLedger ledger{
      .issue = [&] { return cash.Grant(player.uid, "online", 1, false, context.random).earnID; },
      .waiting = [&](const std::string& earnID) { return Unopened(context.store.db(), earnID); }};
  const OnlineBagState state = LookAtOnlineBags(player, context.now, ledger);
  context.Save(player);
  nlohmann::json bag = nullptr;
  if (!state.earnID.empty())
    bag = {{"earnID", state.earnID}, {"earnType", "online"}, {"openType", 0}, {"custom", nullptr}};
  return Ok({{"LeftCount", state.left}, {"cashBag", bag}, {"leftTime", state.leftTime}});
}

}  // namespace sandbox
