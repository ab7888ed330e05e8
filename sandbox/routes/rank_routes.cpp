#include <nlohmann/json.hpp>

#include <algorithm>

#include "sandbox/routes/context.h"
#include "sandbox/routes/handlers.h"
#include "sandbox/rules/econf.h"
#include "sandbox/rules/tables.h"
#include "sandbox/rules/wives.h"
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

json RaiseTo(const Context& context, int Player::* rank, int RankRow::* due) {
  Player player = context.PlayerByUid();
  if (player.*rank >= Due(context, player).*due) throw Refusal(errcode::kNothingDue, "没有可以提升的");
  player.*rank += 1;
  context.Save(player);
  return Ok();
}

}  // namespace

json UpdateRole(const Context& context) { return RaiseTo(context, &Player::roleLvl, &RankRow::hero); }

json UpdateHouse(const Context& context) { return RaiseTo(context, &Player::houseLvl, &RankRow::house); }

json MarryWife(const Context& context) {
  Player player = context.PlayerByUid();
  if (player.marryCnt >= Due(context, player).wives) throw Refusal(errcode::kNothingDue, "还不能招亲");
  Marry(player, context.tables, context.random);
  context.Save(player);
  return Ok({{"success", 0}, {"cnt", player.nextWife}});
}

}  // namespace sandbox
