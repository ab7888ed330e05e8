/*
 * Turns the start and each event into one JSON object a line, appended to a size-capped file. The
 * app key and channel given at the start are remembered and repeated on later events, so Start has
 * to come first: an event sent before it carries empty strings for both.
 */
#include "sandbox/analytics/channel_analytics.h"

#include <nlohmann/json.hpp>

namespace sandbox {
namespace {

using Json = nlohmann::ordered_json;

std::string Line(const Json& line) { return line.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace

// The file and the id are built from options_, which therefore has to stay declared before them.
ChannelAnalytics::ChannelAnalytics(AnalyticsOptions options)
    : options_(std::move(options)),
      file_(options_.dataFolder / "analytics_counts.jsonl", options_.capBytes, options_.log),
      deviceId_(DeviceId(options_, "counts")) {}

void ChannelAnalytics::Start(const std::string& appKey, const std::string& channel) {
  appKey_ = appKey;
  channel_ = channel;
  file_.Append(
      Line({{"at", NowOf(options_)}, {"type", "start"}, {"appKey", appKey_}, {"channel", channel_}}));
}

void ChannelAnalytics::SendEvent(const std::string& event, const Properties& properties) {
  Json texts = Json::object();
  for (const auto& [key, value] : properties) texts[key] = value;
  file_.Append(Line({{"at", NowOf(options_)},
                     {"type", "event"},
                     {"appKey", appKey_},
                     {"channel", channel_},
                     {"device", deviceId_},
                     {"event", event},
                     {"properties", std::move(texts)}}));
}

}  // namespace sandbox
