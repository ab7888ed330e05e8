/*
 * Passes both lookup and installation of the analytics object to one ReplaceableService, so
 * callers see the installed one.
 */
#include "platform_bridge/analytics.h"

#include "framework/util/replaceable_service.h"

namespace game {

AnalyticsSdk& AnalyticsSdk::Instance() { return ReplaceableService<AnalyticsSdk>::Get(); }

void AnalyticsSdk::Install(std::shared_ptr<AnalyticsSdk> sdk) {
  ReplaceableService<AnalyticsSdk>::Install(std::move(sdk));
}

}  // namespace game
