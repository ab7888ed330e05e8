#pragma once

#include <cstdint>
#include <optional>

#include "data/progress/level_red_info.h"
#include "framework/common.h"
#include "framework/json/json_fields.h"

namespace game {

// What the server says of the cash bags for time online.
struct OnlineRedBagInfo {
  int LeftCount = 0;                  // Bags still to come today.
  std::optional<RedBagInfo> cashBag;  // The bag ready now; none while the next is not due.
  int64_t leftTime = 0;               // Seconds until the next is due.

  void DescribeJson(JsonFields& json) { JSON_FIELDS(json, LeftCount, cashBag, leftTime); }
};

// The state of the online-time bags as last fetched. Nothing of it is stored: the server holds the bags.
class OnlineRedBag {
 public:
  // None before the first fetch and after a clear.
  static std::optional<OnlineRedBagInfo>& onlineRedBagInfo();
  // The record was replaced or cleared.
  static Signal<>& OnOnlineRedInfo();

  // Online only. A failed or unreadable reply keeps the record known before.
  static Task<> UpdateOnlineRedBagInfo();
  static void ClearRedBagInfo();
  // The record from a reply's data; none when it does not fit. A bag without a key is no bag.
  static std::optional<OnlineRedBagInfo> Read(const Json& data);
};

}  // namespace game
