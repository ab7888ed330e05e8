#include <nlohmann/json.hpp>

#include "sandbox/routes/context.h"
#include "sandbox/routes/handlers.h"
#include "sandbox/rules/cash_bags.h"
#include "sandbox/rules/econf.h"
#include "sandbox/rules/energy.h"
#include "sandbox/rules/lottery.h"
#include "sandbox/rules/random.h"
#include "sandbox/rules/rankings.h"
#include "sandbox/rules/unread_pay.h"
#include "sandbox/store/store.h"
#include "sandbox/wire/envelope.h"
#include "sandbox/wire/errors.h"

namespace sandbox {
namespace {

using nlohmann::json;

// More than any level can hold, so that only a bad request is turned away.
constexpr int kMostItemsOfALevel = 1000;
// The free energy that a watched video brings.
constexpr char kVideoEnergy[] = "2";
constexpr int kVideoEnergyAmount = 2;
constexpr int kModes = 3;

int Items(const Fields& fields, std::string_view name) {
  const int count = fields.Int(name);
  if (count < 0 || count > kMostItemsOfALevel)
    throw Malformed(fmt::format("the field {} is out of range", name));
  return count;
}

}  // namespace

// A start of the level that is already started spends nothing and hands back the same token.
json UnlockLevel(const Context& context) {
  Player player = context.PlayerByUid();
  const int level = context.fields.Int("lvl");
  if (level < 1 || level > kTopLevel) throw Malformed("a level that does not exist");
  if (level < player.level) throw Refusal(errcode::kNothingDue, "这一关已经过了");
  const bool fresh = player.round == 0 || player.unlockedLevel != level || player.secret.empty();
  if (fresh) {
    if (player.energy <= 0) throw Refusal(errcode::kNoEnergy, "体力不足");
    SpendEnergy(player, 1, context.now);
    player.level = level;
    player.round = 1;
    player.unlockedLevel = level;
    player.secret = context.random.Token();
    context.Save(player);
  }
  CashLedger cash(context.store.db());
  const std::optional<CashBag> bag =
      context.cashBags ? cash.LevelBag(player.uid, level, fresh, context.random) : std::nullopt;
  return Ok({{"lvl", level}, {"secret", player.secret}, {"cashBag", bag ? BagJson(*bag) : nullptr}});
}

// Passing a level that the server already counts as passed grants nothing: that is what makes a retried pass
// harmless. A pass ahead of the server is taken, since the device may have played on while offline.
json PassLevel(const Context& context) {
  Player player = context.PlayerByUid();
  const int level = context.fields.Int("lvl");
  if (level < 1 || level > kTopLevel) throw Malformed("a level that does not exist");
  const int ingots = Items(context.fields, "diamond");
  const int coins = Items(context.fields, "festivalCoin");
  const int combo = Items(context.fields, "combo");
  context.fields.OptionalText("secret");
  if (level >= player.level) {
    RecordPass(player, combo, context.now);
    player.diamond += ingots;
    if (context.event == Event::Festival) {
      player.festivalCoin += coins;
      LotteryLedger(context.store.db()).OweDouble(player.uid, coins);
    }
    player.level = level + 1;
    player.round = 0;
    player.secret.clear();
    context.Save(player);
  }
  return Ok();
}

json UseTip(const Context& context) {
  Player player = context.PlayerByUid();
  if (player.tipCnt <= 0) throw Refusal(errcode::kNoTips, "提示不足");
  player.tipCnt -= 1;
  context.Save(player);
  return Ok();
}

json GetEnergy(const Context& context) {
  Player player = context.PlayerByAccount("uid");
  if (context.fields.Text("method") != kVideoEnergy) throw Refusal(errcode::kNothingDue, "没有这种领取方式");
  player.energy += kVideoEnergyAmount;
  context.Save(player);
  return Ok();
}

json PostRealName(const Context& context) {
  Player player = context.PlayerByUid();
  const int reward = player.realNameRewarded ? 0 : kRealNameIngots;
  PayUnread(player, {.diamond = reward});
  player.realNameRewarded = true;
  context.Save(player);
  return Ok({{"diamond", reward}});
}

json AddModCount(const Context& context) {
  Player player = context.PlayerByUid();
  const int mode = context.fields.Int("gameMod");
  if (mode < 1 || mode > kModes) throw Malformed("a game mode that does not exist");
  player.modePlays[std::to_string(mode)] += 1;
  context.Save(player);
  return Ok();
}

}  // namespace sandbox
