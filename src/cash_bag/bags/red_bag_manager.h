#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "cash_bag/bags/red_bag_records.h"
#include "framework/common.h"

namespace game {

class HttpContext;
class TextEx;

// The cash account and the bags waiting to be opened. The server decides every amount; this keeps the
// account as last fetched, at most one stored bag per earn type, and the bags of rank-ups until the home
// screen is ready to show them.
class RedBagManager {
 public:
  static constexpr char kLevel[] = "level";
  static constexpr char kRoleUp[] = "roleUp";
  static constexpr char kHouseUp[] = "houseUp";
  static constexpr char kCallHero[] = "callHero";
  static constexpr char kOnline[] = "online";
  static constexpr char kStorePrefix[] = "bag_";

  // The account as last fetched; none before the first good fetch.
  static std::optional<RedPlayerInfo>& RedInfo();
  // A bag was opened; the account changed; the stored bags changed.
  static Signal<const RedOpenInfo&>& OnRedOpen();
  static Signal<>& OnRedInfo();
  static Signal<>& OnRedGet();
  // Bags of rank-up replies, oldest first.
  static std::deque<RedBagInfo>& tempRedInfos();

  // Whether the player has reached the cash bags.
  static bool IsOpen();
  // The smallest withdrawal option, enabled or not; none without options.
  static const RedGradeInfo* NearestGradeInfo();
  // The balance for `label`: yuan with two decimals and a smaller "元". Turns on the label's rich text.
  static std::string AddCash(TextEx& label, int cash);
  static std::string AddCash(int cash, int fontSize);
  // Yuan with two decimals, no unit.
  static std::string Yuan(int cash);

  static std::optional<RedBagInfo> GetBagInfo(const std::string& earnType);
  static void AddBagInfo(const RedBagInfo& info);
  // For the level bag this also empties the level's record of it.
  static void RemoveBagInfo(const std::string& earnType);

  // Fetches the account; answers it, or the previous one when the fetch failed.
  static Task<std::optional<RedPlayerInfo>> UpdateRedUserInfo(bool tipConfirm);
  // Queues the bag that a successful rank-up reply carries.
  static void CheckRedInfo(const HttpContext& resp, const Json& custom);
  // Shows the oldest queued bag.
  static Task<> CheckOpenRedbag();
  // Shows a newly earned bag once no other is showing; ends when its window is on its way.
  static Task<> OnGetRedBag(RedBagInfo bagInfo, bool save, bool autoOpen);
  // Opens a bag on the server; none after a failure, which has been said in a toast.
  static Task<std::optional<RedOpenInfo>> OpenRedbag(std::shared_ptr<RedBagInfo> redBagInfo);
  // Withdraws one option; true when it was accepted or the account has just been bound.
  static Task<bool> RedCash(RedGradeInfo grade);
  static Task<std::optional<RedOrderInfos>> GetRedOrders();
};

}  // namespace game
