/*
 * Routes the game's analytics to two local recorders and lets code that speaks JSON report through
 * the same tracking. One adapter serves both: user events, login and user properties go to the
 * first recorder, channel start and channel events to the second. WireAnalytics reads the data
 * folder and the clock from the engine, so the engine must exist before it is called.
 */
#include "app/analytics_wiring.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <memory>

#include "app/build_settings.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "platform_bridge/analytics.h"
#include "platform_bridge/analytics/analytics_setup.h"
#include "platform_bridge/analytics/track_util.h"
#include "sandbox/analytics/channel_analytics.h"
#include "sandbox/analytics/user_analytics.h"

namespace game {
namespace {

// The game's view of the two stand-ins.
class LocalAnalytics final : public AnalyticsSdk {
 public:
  // Both recorders get the same options, and so the same data folder and clock.
  explicit LocalAnalytics(const sandbox::AnalyticsOptions& options) : users_(options), channel_(options) {}

  void Track(const std::string& event, const Json& properties) override { users_.Track(event, properties); }
  void Login(const std::string& id) override { users_.Login(id); }
  void SetSuperProperties(const Json& properties) override { users_.SetSuperProperties(properties); }
  void SetUserProperties(const Json& properties) override { users_.SetUserProperties(properties); }
  void SetUserPropertiesOnce(const Json& properties) override { users_.SetUserPropertiesOnce(properties); }
  std::string DistinctId() override { return users_.DistinctId(); }

  void Start(const std::string& appKey, const std::string& channel) override {
    channel_.Start(appKey, channel);
  }
  void SendEvent(const std::string& event, const TextProperties& properties) override {
    channel_.SendEvent(event, properties);
  }
  std::optional<std::string> TestDeviceId() override { return channel_.TestDeviceId(); }

 private:
  sandbox::UserAnalytics users_;
  sandbox::ChannelAnalytics channel_;
};

}  // namespace

void WireAnalytics() {
  const engine::Engine& engine = engine::Engine::Instance();
  const engine::Clock& clock = engine::Time::Instance().clock();
  // The clock is captured by reference and must outlive the installed analytics. Times are floored
  // to whole seconds since the epoch, so 12.9 s counts as 12.
  AnalyticsSdk::Install(std::make_shared<LocalAnalytics>(sandbox::AnalyticsOptions{
      .dataFolder = engine.dataFolder(), .clock = [&clock] {
        return std::chrono::floor<std::chrono::seconds>(clock.Now()).time_since_epoch().count();
      }}));
  AnalyticsSetup::SetAppVersion(kVersion);
}

void TrackJson(const std::string& event, const Json& properties) {
  TrackProperties listed;
  // An empty object still sends the event, with no properties.
  for (const auto& [key, value] : properties.items()) {
    if (value.is_boolean()) {
      listed.emplace_back(key, value.get<bool>());
    } else if (value.is_number_integer()) {
      listed.emplace_back(key, value.get<int64_t>());
    } else if (value.is_number()) {
      listed.emplace_back(key, value.get<double>());
    } else {
      // A string is taken as it is, because dump() would put quotes around it. Other kinds become
      // their JSON text: null gives "null", and a list gives "[1,2]".
      listed.emplace_back(key, value.is_string() ? value.get<std::string>() : value.dump());
    }
  }
  TrackUtil::Track(event, listed);
}

}  // namespace game
