#pragma once

#include <string>
#include <string_view>

#include "framework/common.h"

namespace game {

// The receiver of the companion's messages, on the node "NativeCallback". Each message becomes a call of
// whatever owns its answer; features not built into this layer are reached through BridgeLinks.
class NativeCallback final : public Component {
 public:
  // Hands a message to its handler on the next frame, in the order posted. An unknown name is logged.
  static void Post(std::string method, std::string payload);
  // At once; for the post's delivery and for tests.
  static void Deliver(std::string_view method, const std::string& payload);

  static void NetworkResp(const std::string& message);
  static void noNetworkResp(const std::string& message);
  static void UserLoginResult(const std::string& message);
  static void RealNameShow(const std::string& message);
  static void RealNameState(const std::string& message);
  static void OnVideoComplete(const std::string& message);
  static void onPermission(const std::string& message);
  static void OnShareComplete(const std::string& message);
  static void LaunchMiniProgramResult(const std::string& message);
  static void WechatLoginResult(const std::string& message);
  static void WechatSwitchResult(const std::string& message);
  // "goods,code,message"; one that does not read so counts as a failure.
  static void PurchaseResult(const std::string& message);
  static void StartPurchaseFromAppStore(const std::string& message);
  // "code,message"; one that does not read so counts as a failure.
  static void RestorePurchasesResult(const std::string& message);

 private:
  void OnStart() override;
};

}  // namespace game
