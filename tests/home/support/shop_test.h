#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "app/shop_wiring.h"
#include "config/config_mgr.h"
#include "data/init_mark.h"
#include "framework/events/game_global.h"
#include "platform_bridge/analytics.h"
#include "platform_bridge/analytics/track_util.h"
#include "platform_bridge/native_interface.h"
#include "support/framework_test.h"
#include "support/window_test.h"

namespace game::test {

// The analytics events, as "name {properties}".
struct TrackedEvents : AnalyticsSdk {
  void Track(const std::string& event, const Json& properties) override {
    events.push_back(event + " " + properties.dump());
  }
  std::vector<std::string> events;
};

// The shop's windows over the interface's root, online, on a phone whose companion only listens: each call to
// it is kept, and the test answers as the companion would.
class ShopTest : public ::test::WindowTest {
 protected:
  ShopTest() {
    WireShop();
    // The offers, as the game has them before the server retunes them.
    ConfigMgr& config = ConfigMgr::Instance();
    EXPECT_EQ(Await(config.confIap.Load()), "");
    config.GetOnlineConf().iap = config.confIap.Value;
    InitMark::Instance().hasNetwork = true;
    AnalyticsSdk::Install(analytics);
    TrackUtil::Init();
    NativeInterface::SetCompanion([this](std::string_view method, std::optional<std::string> argument) {
      calls.push_back(std::string(method) + (argument ? " " + *argument : ""));
      return std::string();
    });
    Events().OnPurchaseResult.Add(&root(), [this](const std::string& goods, bool success) {
      purchases.push_back(goods + (success ? " bought" : " failed"));
    });
    Events().OnRestorePurchaseResult.Add(
        &root(), [this](bool success) { restores.emplace_back(success ? "restored" : "failed"); });
  }

  static bool Spinning() { return root().FindDescendant("Waiting") != nullptr; }
  static bool IsOpen(const std::string& window) { return root().FindDescendant(window) != nullptr; }
  void TapNode(const engine::Node& node) {
    driver.TapAt(node.worldPosition());
    driver.Wait(0.5);
  }
  // Only the events of that name.
  std::vector<std::string> Tracked(const std::string& name) const {
    std::vector<std::string> found;
    for (const std::string& event : analytics->events) {
      if (event.starts_with(name + " ")) found.push_back(event);
    }
    return found;
  }

  std::shared_ptr<TrackedEvents> analytics = std::make_shared<TrackedEvents>();
  std::vector<std::string> calls;
  std::vector<std::string> purchases;
  std::vector<std::string> restores;
};

}  // namespace game::test
