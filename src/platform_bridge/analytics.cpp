#include "platform_bridge/analytics.h"

#include "engine/core/singleton.h"

namespace game {
namespace {

struct Installed {
  std::shared_ptr<AnalyticsSdk> sdk = std::make_shared<AnalyticsSdk>();
};

}  // namespace

AnalyticsSdk& AnalyticsSdk::Instance() { return *engine::Singleton<Installed>().sdk; }

void AnalyticsSdk::Install(std::shared_ptr<AnalyticsSdk> sdk) {
  engine::Singleton<Installed>().sdk = sdk ? std::move(sdk) : std::make_shared<AnalyticsSdk>();
}

}  // namespace game
