#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/common.h"

namespace game {

// The game's side of buying with real money. The companion takes the payment and the server grants the goods;
// the client only learns of them through the key data that it pulls after a success. No purchase is kept in
// flight here: each step is started by the message of the one before.
class IAPManager {
 public:
  static constexpr char kRestoreKey[] = "last_restore_purchase_time";
  // A restore that the companion never answers lets go of the spinner after this long.
  static constexpr double kRestoreWait = 20;

  static IAPManager& Instance() { return Singleton<IAPManager>(); }

  static void StartPurchase(const std::string& goodsID, bool isFromAppStore);
  // The player arrived from a store page that sells this goods id.
  static void StartPurchaseFromAppStore(const std::string& goodsID);
  // The membership window for membership goods, the shop for the rest.
  static void ShowPurchasePanel(const std::string& goodsID);
  static Task<> PurchaseResult(std::string goodsID, int errorCode, std::string errMsg);

  static void RestorePurchase();
  static Task<> RestorePurchasesResult(int errorCode, std::string errorMsg);
  static int64_t GetLastRestoreTime();
  static void SetLastRestoreTime(int64_t serverTime);

  // The offer's row in the membership window, or 3 (VIPType::Default) for goods that are no membership.
  static int isVIPGoods(const std::string& goodsID);
  // The offer's goods type code, from the memberships, then the double and the single gifts.
  static std::optional<std::string> getIapType(const std::string& goodsId);
};

}  // namespace game
