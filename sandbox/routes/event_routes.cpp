#include <nlohmann/json.hpp>

#include <algorithm>

#include "sandbox/routes/context.h"
#include "sandbox/routes/handlers.h"
#include "sandbox/rules/chips.h"
#include "sandbox/rules/econf.h"
#include "sandbox/rules/tables.h"
#include "sandbox/rules/unread_pay.h"
#include "sandbox/rules/wives.h"
#include "sandbox/store/store.h"
#include "sandbox/wire/envelope.h"
#include "sandbox/wire/errors.h"

namespace sandbox {
namespace {

using nlohmann::json;

// Item kinds of the game.
constexpr int kEnergy = 1;
constexpr int kTip = 2;
constexpr int kWife = 11;
// Story chips; the count is the chip index.
constexpr int kChip = 21;
constexpr int kRandomChip = 22;
constexpr int kIngot = 31;
// The spring event's prize is this item of every dress kind.
constexpr int kSpringDress = 6;

void Grant(const Context& context, Player& player, const Gift& gift) {
  const int amount = gift.gid < 0 ? gift.count : gift.gid;
  if (gift.gtype == kEnergy) PayUnread(player, {.energy = amount});
  if (gift.gtype == kTip) PayUnread(player, {.tipCnt = amount});
  if (gift.gtype == kIngot) PayUnread(player, {.diamond = amount});
  if ((gift.gtype == kChip || gift.gtype == kRandomChip) && context.tables.IsChip(amount))
    ChipLedger(context.store.db()).Issue(player.uid, amount);
  // The next bride stays even when this is she: the game draws another only at its sedans, and a wedding
  // with an owned bride gives nothing here, so that the one it showed comes with its next push.
  if (gift.gtype == kWife && context.tables.Wife(gift.gid) && !std::ranges::count(player.wives, gift.gid))
    AddWife(context.tables, player.wives, gift.gid);
}

// Answers whether a spring prize came with this sync: the mascot once the beast's phase is done, as the
// game tells the player then, and the rest once both phases are.
bool GiveSpringDress(const Context& context, Player& player) {
  bool given = false;
  std::vector<int>& mascots = player.purchase["Adorn"];
  if (player.nianProgress >= kNianGoal && !std::ranges::count(mascots, kSpringDress)) {
    mascots.push_back(kSpringDress);
    given = true;
  }
  if (player.springDressGiven || player.nianProgress < kNianGoal || player.fireProgress < kFireworksGoal)
    return given;
  for (const DressRow& row : context.tables.dress()) {
    std::vector<int>& bought = player.purchase[row.kind];
    if (row.id == kSpringDress && !std::ranges::count(bought, row.id)) bought.push_back(row.id);
  }
  player.springDressGiven = true;
  return true;
}

int Progress(const Fields& fields, std::string_view name) {
  const int value = fields.Int(name);
  if (value < 0) throw Malformed(fmt::format("the field {} is negative", name));
  return value;
}

}  // namespace

json GetGift(const Context& context) {
  Player player = context.PlayerByUid();
  json gifts = json::array();
  for (const Gift& gift : player.gifts) {
    Grant(context, player, gift);
    gifts.push_back({{"gtype", gift.gtype}, {"gid", gift.gid}, {"count", gift.count}});
  }
  player.gifts.clear();
  player.hasGift = false;
  context.Save(player);
  return Ok({{"gifts", std::move(gifts)}});
}

// Progress only grows, and only while the spring event runs; it stops at the event's goals.
json SyncNewYear(const Context& context) {
  Player player = context.PlayerByUid();
  const int nian = Progress(context.fields, "nian");
  const int fireworks = Progress(context.fields, "fireworks");
  bool newDress = false;
  if (context.event == Event::Spring) {
    player.nianProgress = std::clamp(nian, player.nianProgress, std::max(player.nianProgress, kNianGoal));
    player.fireProgress =
        std::clamp(fireworks, player.fireProgress, std::max(player.fireProgress, kFireworksGoal));
    newDress = GiveSpringDress(context, player);
    context.Save(player);
  }
  return Ok(
      {{"nian", player.nianProgress}, {"fireworks", player.fireProgress}, {"hasNewDecorate", newDress}});
}

json FestivalInfo(const Context& context) {
  Player player = context.PlayerByUid();
  FestivalCoinsRead(player);
  context.Save(player);
  const bool running = context.event == Event::Festival;
  json prizes = json::array();
  if (running) {
    const json all = FestivalPrizes();
    for (const auto& [id, prize] : all.items()) prizes.push_back(id);
  }
  return Ok({{"coin", player.festivalCoin},
             {"cost", kFestivalDrawCost},
             {"lotteryList", prizes},
             {"gainList", running ? player.festivalGains : std::vector<std::string>()},
             {"endList", json::array()},
             {"exts", json::array()},
             {"desc", running ? "节日活动进行中" : ""},
             {"title", running ? "灯会闯关" : ""}});
}

}  // namespace sandbox
