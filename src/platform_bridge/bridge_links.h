#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <optional>
#include <string>

#include "framework/common.h"
#include "framework/json/json_fields.h"

namespace game {

// What the bridge needs of features built above it; the app fills these in. One left empty is skipped,
// or falls back as its comment says.
struct BridgeLinks {
  static BridgeLinks& Instance() { return Singleton<BridgeLinks>(); }

  // The payment chooser: 1 WeChat Pay, 2 Alipay, none when closed. Empty: WeChat Pay.
  std::function<Task<std::optional<int>>()> choosePayment;
  // The purchase manager. Empty: the spinner goes and OnPurchaseResult is raised (success for code 0).
  std::function<void(const std::string& goodsId, int errorCode, const std::string& errorMsg)> purchaseResult;
  // Empty: the spinner goes and OnRestorePurchaseResult is raised (success for code 0).
  std::function<void(int errorCode, const std::string& errorMsg)> restorePurchasesResult;
  std::function<void(const std::string& goodsId)> startPurchaseFromAppStore;
  // The rewarded-video flow keeps the outcome for the video it waits on.
  std::function<void(const std::string& result)> videoComplete;
  // The reward popup for real-name verification; `fly` only when the home screen can catch the icons.
  std::function<Task<>(int diamond, bool fly)> showRealNameReward;
  std::function<bool()> homeShown;
  // One analytics event with its properties.
  std::function<void(const std::string& event, const Json& properties)> track;
};

}  // namespace game
