#include <nlohmann/json.hpp>

#include <algorithm>

#include "sandbox/routes/context.h"
#include "sandbox/routes/handlers.h"
#include "sandbox/rules/cash_bags.h"
#include "sandbox/rules/econf.h"
#include "sandbox/rules/tables.h"
#include "sandbox/rules/wives.h"
#include "sandbox/store/store.h"
#include "sandbox/wire/envelope.h"
#include "sandbox/wire/errors.h"

namespace sandbox {
namespace {

using nlohmann::json;

// What the player must have to pass the level they are on. A scrambled body carries no time, so a rank
// goes up only while the table asks for more: a request that comes twice cannot give two.
RankRow Due(const Context& context, const Player& player) {
  const std::optional<RankRow> row = context.tables.RankAt(std::min(player.level, kTopLevel));
  if (!row) throw Refusal(errcode::kNothingDue, "没有可以提升的");
  return *row;
}

// The ranks that the table marks bring a cash bag, opened without a video.
json RankBag(const Context& context, const Player& player, std::string_view earnType, int size) {
  if (size <= 0 || !context.cashBags) return json::object();
  CashLedger cash(context.store.db());
  return {{"cashBag", BagJson(cash.Grant(player.uid, earnType, size, false, context.random))}};
}

json RaiseTo(const Context& context, int Player::* rank, int RankRow::* due, std::string_view ladder,
             std::string_view earnType) {
  Player player = context.PlayerByUid();
  if (player.*rank >= Due(context, player).*due) throw Refusal(errcode::kNothingDue, "没有可以提升的");
  player.*rank += 1;
  context.Save(player);
  return Ok(RankBag(context, player, earnType, context.tables.RankBag(ladder, player.*rank)));
}

}  // namespace

json UpdateRole(const Context& context) {
  return RaiseTo(context, &Player::roleLvl, &RankRow::hero, "role", "roleUp");
}

json UpdateHouse(const Context& context) {
  return RaiseTo(context, &Player::houseLvl, &RankRow::house, "house", "houseUp");
}

json MarryWife(const Context& context) {
  Player player = context.PlayerByUid();
  if (player.marryCnt >= Due(context, player).wives) throw Refusal(errcode::kNothingDue, "还不能招亲");
  Marry(player, context.tables, context.random);
  context.Save(player);
  json reply = RankBag(context, player, "callHero", 1);
  reply["success"] = 0;
  reply["cnt"] = player.nextWife;
  return Ok(reply);
}

}  // namespace sandbox
