#include "platform_bridge/analytics/analytics_setup.h"

#include <nlohmann/json.hpp>

#include <optional>

#include "data/init_mark.h"
#include "data/player_data.h"
#include "engine/core/singleton.h"
#include "framework/time/time_util.h"
#include "platform_bridge/analytics.h"

namespace game {
namespace {

struct SetupState {
  bool isSetUp = false;
  std::optional<std::string> appVersion;
};

SetupState& State() { return engine::Singleton<SetupState>(); }

// `sendTime` is the moment of the start, not of each event.
Json SuperProperties() {
  const InitMark& mark = InitMark::Instance();
  return {{"ver", mark.version},
          {"appVer", State().appVersion.value_or(mark.version)},
          {"sendTime", TimeUtil::FormatDateTime(TimeUtil::ServerTime(), DateTime::kFullPattern)},
          {"platform", mark.platform}};
}

}  // namespace

engine::Task<AnalyticsSdk*> AnalyticsSetup::Init() {
  if (AnalyticsSdk* service = instance()) co_return service;
  AnalyticsSdk& sdk = AnalyticsSdk::Instance();
  sdk.SetSuperProperties(SuperProperties());
  // Every login sets it again.
  if (const int uid = PlayerData::Instance().uid; uid != 0) sdk.SetSuperProperties({{"uid", uid}});
  State().isSetUp = true;
  co_return &sdk;
}

// Whatever is installed now, so that a later install is not left dangling.
AnalyticsSdk* AnalyticsSetup::instance() { return State().isSetUp ? &AnalyticsSdk::Instance() : nullptr; }

void AnalyticsSetup::SetAppVersion(std::string version) { State().appVersion = std::move(version); }

}  // namespace game
