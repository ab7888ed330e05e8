/*
 * Answers the cash requests: each handler loads the player by the request's uid, builds a
 * CashLedger on the request's database and wraps the outcome in Ok. The amounts and the rules of
 * opening and withdrawing lie with the ledger, and no handler here saves the player.
 */
#include <nlohmann/json.hpp>

#include "sandbox/routes/context.h"
#include "sandbox/routes/handlers.h"
#include "sandbox/rules/cash_bags.h"
#include "sandbox/store/store.h"
#include "sandbox/wire/envelope.h"

namespace sandbox {

nlohmann::json CashInfo(const Context& context) {
  const Player player = context.PlayerByUid();
  CashLedger ledger(context.store.db());
  return Ok(ledger.Account(player));
}

nlohmann::json OpenCashBag(const Context& context) {
  const Player player = context.PlayerByUid();
  CashLedger ledger(context.store.db());
  const CashOpened opened = ledger.Open(player.uid, context.fields.Text("bagKey"),
                                        context.fields.Text("bagType"), context.fields.Int("openType"));
  return Ok({{"total", opened.total}, {"money", opened.money}, {"historyTotal", opened.historyTotal}});
}

// The order is made and nothing is paid: this server stands in for one that would pay.
nlohmann::json WithdrawCash(const Context& context) {
  const Player player = context.PlayerByUid();
  // These three fields are read but their values go nowhere; of the request's text only cid
  // reaches the ledger.
  context.fields.Text("gameId");
  context.fields.Text("userId");
  context.fields.Text("channel");
  CashLedger ledger(context.store.db());
  // The reply carries nothing about the order; a client learns of it through CashOrders.
  ledger.Withdraw(player, context.fields.Text("cid"), context.random, context.now);
  return Ok();
}

nlohmann::json CashOrders(const Context& context) {
  const Player player = context.PlayerByUid();
  CashLedger ledger(context.store.db());
  return Ok(ledger.Orders(player.uid));
}

}  // namespace sandbox
