#include <nlohmann/json.hpp>

#include "sandbox/routes/context.h"
#include "sandbox/routes/handlers.h"
#include "sandbox/rules/energy.h"
#include "sandbox/rules/lottery.h"
#include "sandbox/rules/unread_pay.h"
#include "sandbox/store/store.h"
#include "sandbox/wire/envelope.h"
#include "sandbox/wire/errors.h"

namespace sandbox {
namespace {

// More than any single reward hands out, so that only a bad request is turned away.
constexpr int kLargestBonus = 100000;
// The energy that a watched full-screen video brings, which the client adds to its own count as well.
constexpr int kFullVideoEnergy = 1;

int* Counter(Player& player, const std::string& type) {
  if (type == "tipCnt") return &player.tipCnt;
  if (type == "energy") return &player.energy;
  if (type == "diamond") return &player.diamond;
  if (type == "festival_coin") return &player.festivalCoin;
  return nullptr;
}

}  // namespace

// What the client has granted already, kept so that the next user record carries it. A member's reward for
// a watched video is reported at half, and counted here twice.
nlohmann::json BonusStaff(const Context& context) {
  Player player = context.PlayerByUid();
  const std::string type = context.fields.Text("type");
  int amount = context.fields.Int("num");
  if (amount < 0 || amount > kLargestBonus) throw Malformed("the field num is out of range");
  if (context.fields.Bool("isVideo") && IsVip(player, context.now)) amount *= 2;
  if (type.empty()) return Ok();
  int* counter = Counter(player, type);
  if (!counter) throw Malformed("an unknown kind of bonus: " + type);
  // The lantern double adds to the last festival level's lanterns, once. The device adds none of them
  // itself and reads them with the festival's state.
  if (type == "festival_coin") {
    amount = LotteryLedger(context.store.db()).PayDouble(player.uid, amount, IsVip(player, context.now));
    PayUnread(player, {.festivalCoin = amount});
  } else {
    *counter += amount;
  }
  context.Save(player);
  return Ok();
}

// Kept for the next user record.
nlohmann::json FullAdReward(const Context& context) {
  Player player = context.PlayerByUid();
  player.energy += kFullVideoEnergy;
  context.Save(player);
  return Ok();
}

}  // namespace sandbox
