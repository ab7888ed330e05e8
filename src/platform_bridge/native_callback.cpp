/*
 * Queues the companion's messages and hands them on by name. Post stamps each message with the
 * current frame and, on its first call, hooks DeliverDue to the updater's pre-update. DeliverDue
 * passes the messages of earlier frames to Deliver, which looks the name up in a fixed table and
 * calls the handler. The queue and the hook flag share one process-wide mailbox.
 */
#include "platform_bridge/native_callback.h"

#include <array>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "framework/dispatch/updater.h"

namespace game {
namespace {

using HandlerFn = void (*)(const std::string&);

// The count is written out and has to grow with each new row. If it were larger than the rows, the
// spare ones would hold an empty name and a null handler. Names match letter for letter, case
// included.
constexpr std::array<std::pair<std::string_view, HandlerFn>, 14> kHandlers = {{
    {"NetworkResp", &NativeCallback::NetworkResp},
    {"noNetworkResp", &NativeCallback::noNetworkResp},
    {"UserLoginResult", &NativeCallback::UserLoginResult},
    {"RealNameShow", &NativeCallback::RealNameShow},
    {"RealNameState", &NativeCallback::RealNameState},
    {"OnVideoComplete", &NativeCallback::OnVideoComplete},
    {"onPermission", &NativeCallback::onPermission},
    {"OnShareComplete", &NativeCallback::OnShareComplete},
    {"LaunchMiniProgramResult", &NativeCallback::LaunchMiniProgramResult},
    {"WechatLoginResult", &NativeCallback::WechatLoginResult},
    {"WechatSwitchResult", &NativeCallback::WechatSwitchResult},
    {"PurchaseResult", &NativeCallback::PurchaseResult},
    {"StartPurchaseFromAppStore", &NativeCallback::StartPurchaseFromAppStore},
    {"RestorePurchasesResult", &NativeCallback::RestorePurchasesResult},
}};

struct Message {
  std::string method;
  std::string payload;
  int64_t frame = 0;
};

struct BridgeMailbox {
  std::vector<Message> queued;
  bool hooked = false;
};

// Those posted in an earlier frame, so that an answer never lands in the frame that asked.
void DeliverDue() {
  const int64_t now = engine::Time::Instance().frame();
  std::vector<Message>& queued = Singleton<BridgeMailbox>().queued;
  // Due messages leave the queue before any handler runs. A handler may call Post, which grows the
  // queue and would upset a loop running over it.
  std::vector<Message> due;
  std::erase_if(queued, [&](Message& message) {
    // A message posted in frame 10 stays while now is 10 and goes out in frame 11.
    if (message.frame >= now) return false;
    due.push_back(std::move(message));
    return true;
  });
  for (Message& message : due) NativeCallback::Deliver(message.method, message.payload);
}

}  // namespace

void NativeCallback::Post(std::string method, std::string payload) {
  BridgeMailbox& mailbox = Singleton<BridgeMailbox>();
  // The flag keeps the hook to a single Add, made at the first post; nothing here takes it off
  // again.
  if (!mailbox.hooked) {
    Updater::Instance().OnPreUpdate.Add(&DeliverDue);
    mailbox.hooked = true;
  }
  mailbox.queued.push_back({std::move(method), std::move(payload), engine::Time::Instance().frame()});
}

void NativeCallback::Deliver(std::string_view method, const std::string& payload) {
  for (const auto& [name, handler] : kHandlers) {
    if (name == method) return handler(payload);
  }
  engine::LogWarning("NativeCallback: no message {}", method);
}

// The companion addresses it by this name.
void NativeCallback::OnStart() { node().name = "NativeCallback"; }

}  // namespace game
