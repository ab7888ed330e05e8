/*
 * Reports each event to two services in two forms: a typed JSON object for one, a list of key and
 * text pairs for the other. Init starts the SDK with the channel's key and then raises a
 * process-wide flag; until that flag is up, Track returns without sending.
 */
#include "platform_bridge/analytics/track_util.h"

#include <nlohmann/json.hpp>

#include "data/channel_data.h"
#include "data/init_mark.h"
#include "engine/core/log.h"
#include "engine/core/singleton.h"
#include "platform_bridge/analytics.h"
#include "platform_bridge/analytics/analytics_setup.h"

namespace game {
namespace {

struct TrackState {
  bool isInited = false;
};

// Only logs. Track still sends the enumeration afterwards, as its number in both forms.
void ReportEnums(const TrackProperties& properties) {
  for (const auto& [key, value] : properties) {
    if (value.isEnum()) engine::LogError("track util cannot use enum!");
  }
}

}  // namespace

void TrackUtil::Init() {
  const InitMark& mark = InitMark::Instance();
  const ChannelData* channel = mark.channelConfig();
  // Without its record the channel still counts its events, under no key.
  if (!channel) engine::LogWarning("analytics: channel {} has no record", mark.channel);
  AnalyticsSdk::Instance().Start(channel ? channel->umid : std::string(), mark.channel);
  AnalyticsSetup::Init();
  // Raised last, so an event tracked while the two starts run is still dropped.
  engine::Singleton<TrackState>().isInited = true;
}

bool TrackUtil::isInited() { return engine::Singleton<TrackState>().isInited; }

void TrackUtil::Track(const std::string& eventName, const TrackProperties& properties) {
  if (!isInited()) return;
  ReportEnums(properties);
  Json typed = Json::object();
  AnalyticsSdk::TextProperties texts;
  for (const auto& [key, value] : properties) {
    // A key listed twice keeps its last value here, while texts carries both entries.
    typed[key] = value.ToJson();
    texts.emplace_back(key, value.ToText());
  }
  AnalyticsSdk& sdk = AnalyticsSdk::Instance();
  sdk.Track(eventName, typed);
  sdk.SendEvent(eventName, texts);
}

}  // namespace game
