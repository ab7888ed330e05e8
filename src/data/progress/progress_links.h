#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/progress/level_red_info.h"
#include "framework/common.h"

namespace game {

class HttpContext;

// One item for the reward screens: an item type, a count (for a wife, her id) and, for a dress item, which.
struct GrantedItem {
  int type = 0;
  int count = 0;
  std::string extra;

  bool operator==(const GrantedItem&) const = default;
};

// The treasure box of a festival's end prizes.
struct FestivalPrizeBox {
  std::vector<GrantedItem> items;
  std::string title;
  std::string desc;
};

// What the progress operations need of the features built above the player's data: cash bags, analytics,
// the dress-up screens and the reward popups. The app fills these in when it starts; one left empty is
// skipped (a lookup answers none), so a test sets only those it watches.
struct ProgressLinks {
  static ProgressLinks& Instance();

  // The pending cash bag of a kind, and storing one in its place.
  std::function<std::optional<RedBagInfo>(const std::string& earnType)> getBagInfo;
  std::function<void(const RedBagInfo& bag)> addBagInfo;
  // Queues the cash bag that a successful reply may carry, with `payload` attached (null for none).
  std::function<void(const HttpContext& reply, const Json& payload)> checkRedInfo;
  // The player's lifetime cash in fen; none before the cash account has been fetched.
  std::function<std::optional<int>()> cashHistory;

  std::function<void(const std::string& event, const Json& properties)> track;

  // Whether anything listens for the worn dress, and announcing one worn item.
  std::function<bool()> hasDressListeners;
  std::function<void(const std::string& type, int id)> dressChanged;

  // The reward popup, which queues the items and answers at once.
  std::function<Task<>(std::vector<GrantedItem> items, Vec2 position)> showReceivedItems;
  // The treasure box, which refreshes the story chips once its items are taken.
  std::function<Task<>(FestivalPrizeBox box)> showFestivalBox;
};

// Hands the player's data the operations that it runs on its own: the dress check before a level rises, the
// refreshes after a server record, and the energy refill of the saver.
void LinkProgressOperations();

}  // namespace game
