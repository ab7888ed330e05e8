/*
 * Runs the daily lottery and the festival draw for one player. A draw works on a copy of the
 * player, charges a turn from LotteryLedger or lanterns from the copy, grants the prize that was
 * picked and saves the copy before it replies. Changes to the player last only through that Save,
 * while chips and turns go through ledgers on the context's database.
 */
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>

#include "sandbox/routes/context.h"
#include "sandbox/routes/handlers.h"
#include "sandbox/rules/chips.h"
#include "sandbox/rules/econf.h"
#include "sandbox/rules/lottery.h"
#include "sandbox/rules/rankings.h"
#include "sandbox/rules/tables.h"
#include "sandbox/rules/unread_pay.h"
#include "sandbox/rules/wives.h"
#include "sandbox/store/store.h"
#include "sandbox/wire/envelope.h"
#include "sandbox/wire/errors.h"

namespace sandbox {
namespace {

using nlohmann::json;

using namespace item;

json CountsJson(const LotteryCounts& counts) {
  return {{"freeLeft", counts.freeLeft}, {"costLeft", counts.costLeft}};
}

// A wife that the tables lack or the player already has changes nothing, so a repeated prize adds
// no duplicate and raises no error.
void GrantWife(const Context& context, Player& player, int wife) {
  if (!context.tables.Wife(wife) || std::ranges::count(player.wives, wife)) return;
  AddWife(context.tables, player.wives, wife);
}

// Acts on its three types and ignores the rest, which is why both draws call it without looking at
// what was won.
void GrantCounted(Player& player, int type, int amount) {
  if (type == kEnergy) PayUnread(player, {.energy = amount});
  if (type == kTip) PayUnread(player, {.tipCnt = amount});
  if (type == kIngot) PayUnread(player, {.diamond = amount});
}

// The whole text must be a number that fits an int: "12" gives 12, while "", "12a", "+5" and an
// overflowing number give 0. Nothing is thrown, so the callers rely on their table lookup to turn
// away a bad id.
int WholeNumber(const std::string& text) {
  int value = 0;
  const auto [end, failed] = std::from_chars(text.data(), text.data() + text.size(), value);
  return failed == std::errc() && end == text.data() + text.size() ? value : 0;
}

void GrantDress(const Context& context, Player& player, const std::string& ext) {
  // The first underscore splits: "a_7" is kind "a" with id 7, but "a_b_7" leaves "b_7" as the id,
  // which reads as 0.
  const auto split = ext.find('_');
  if (split == std::string::npos) return;
  const std::string kind = ext.substr(0, split);
  const int id = WholeNumber(ext.substr(split + 1));
  if (!context.tables.Dress(kind, id)) return;
  // Looked up only after the table check, because the brackets make a list for a kind that has
  // none yet.
  std::vector<int>& bought = player.purchase[kind];
  if (!std::ranges::count(bought, id)) bought.push_back(id);
}

// Answers the chips that a prize of random chips brought, each issued to the ledger.
std::vector<int> GrantFestivalPrize(const Context& context, Player& player, const json& prize) {
  const int type = prize.at("ltype").get<int>();
  const int count = prize.at("count").get<int>();
  const std::string ext = prize.at("ext").get<std::string>();
  std::vector<int> chips;
  if (type == kWife) GrantWife(context, player, WholeNumber(ext));
  if (type == kDress) GrantDress(context, player, ext);
  if (type == kRandomChip) {
    ChipLedger ledger(context.store.db());
    for (int i = 0; i < count; ++i) {
      // The ledger is read again on each pass, so a chip issued a moment ago counts in the next
      // draw. A 0 means no chip was drawn and ends the loop, so the answer may hold fewer chips
      // than count.
      const int chip = DrawChip(context.tables, ledger.Read(player.uid), context.random);
      if (chip == 0) break;
      ledger.Issue(player.uid, chip);
      chips.push_back(chip);
    }
  }
  GrantCounted(player, type, count);
  return chips;
}

}  // namespace

json LotteryCount(const Context& context) {
  const Player player = context.PlayerByUid();
  return Ok(CountsJson(LotteryLedger(context.store.db()).Counts(player.uid, DayOf(context.now))));
}

// The server grants the prize itself; the client adds a wife or a chip to its own copy as well, which the
// next sync replaces with the server's.
json LotteryStart(const Context& context) {
  Player player = context.PlayerByUid();
  LotteryLedger ledger(context.store.db());
  const int64_t day = DayOf(context.now);
  if (!ledger.Spend(player.uid, day)) throw Refusal(errcode::kNothingDue, "今日次数已经用完");
  ChipLedger chips(context.store.db());
  const LotteryPrize prize =
      DrawLotteryPrize(context.tables, LotteryWives(), player, chips.Read(player.uid), context.random);
  if (prize.type == kWife) GrantWife(context, player, prize.id);
  if (prize.type == kChip) chips.Issue(player.uid, prize.id);
  GrantCounted(player, prize.type, prize.count);
  context.Save(player);
  // Read after Spend, so the reply shows what is left once this draw is taken.
  json data = CountsJson(ledger.Counts(player.uid, day));
  data.update({{"lType", prize.type}, {"count", prize.count}, {"lID", prize.id}});
  return Ok(std::move(data));
}

json FestivalLottery(const Context& context) {
  Player player = context.PlayerByUid();
  if (context.event != Event::Festival) throw Refusal(errcode::kNotYet, "活动已结束");
  if (player.festivalCoin < kFestivalDrawCost) throw Refusal(errcode::kNothingDue, "灯笼不足");
  const json prizes = FestivalPrizes();
  // Drawn before the lanterns are taken, so a player with nothing left to win is refused without
  // being charged. The key won also goes into festivalGains, which the next draw is given.
  const std::string won = DrawFestivalPrize(prizes, player.festivalGains, context.random);
  if (won.empty()) throw Refusal(errcode::kNothingDue, "您已获得所有奖励");
  player.festivalCoin -= kFestivalDrawCost;
  // The reply tells the device its lanterns.
  FestivalCoinsRead(player);
  player.festivalGains.push_back(won);
  const std::vector<int> exts = GrantFestivalPrize(context, player, prizes.at(won));
  context.Save(player);
  return Ok({{"cost", kFestivalDrawCost},
             {"coin", player.festivalCoin},
             {"exts", exts},
             {"lotteryResult", won},
             {"gainList", player.festivalGains}});
}

}  // namespace sandbox
