/*
 * Finds goods in the shop JSON by id and credits the first match, looking at memberships first,
 * then combo packs, then single ones. Memberships change the player's fields directly, while pack
 * contents are paid through PayUnread.
 */
#include "sandbox/rules/goods.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "sandbox/rules/player.h"
#include "sandbox/rules/unread_pay.h"

namespace sandbox {
namespace {

using nlohmann::json;

constexpr int64_t kMonthSeconds = 30 * 24 * 3600;
constexpr int kEnergyType = 1;
constexpr int kTipType = 2;

// The offer of that id in the list under `key`, pointing into `object`.
const json* Offer(const json& object, const char* key, const std::string& goodsId) {
  const auto list = object.find(key);
  if (list == object.end() || !list->is_array()) return nullptr;
  for (const json& offer : *list) {
    if (offer.is_object() && offer.value("goodsID", "") == goodsId) return &offer;
  }
  return nullptr;
}

void Join(Player& player, const json& offer, int64_t now) {
  if (offer.value("basis", "") == "life") {
    player.isForeverMember = true;
    return;
  }
  // A running membership is extended from its end and a lapsed one from now: with 10 days left, a
  // count of 1 gives 40 days.
  player.membership = std::max(player.membership, now) + kMonthSeconds * offer.value("count", 1);
}

void Give(Player& player, const json& rewards) {
  if (!rewards.is_array()) return;
  for (const json& reward : rewards) {
    if (!reward.is_object()) continue;
    const int count = reward.value("count", 0);
    // Only energy and hints are paid here; a reward of another type is passed over.
    if (reward.value("gtype", 0) == kEnergyType) PayUnread(player, {.energy = count});
    if (reward.value("gtype", 0) == kTipType) PayUnread(player, {.tipCnt = count});
  }
}

}  // namespace

bool CreditGoods(Player& player, const json& shop, const std::string& goodsId, int64_t now) {
  if (const json* offer = Offer(shop, "membership", goodsId)) {
    Join(player, *offer, now);
    return true;
  }
  // Offer returns a pointer into this local copy, so the copy must outlive the loop below.
  const json packs = shop.value("item_pack", json::object());
  for (const char* shelf : {"combo", "single"}) {
    if (const json* offer = packs.is_object() ? Offer(packs, shelf, goodsId) : nullptr) {
      Give(player, offer->value("rewards", json::array()));
      return true;
    }
  }
  return false;
}

}  // namespace sandbox
