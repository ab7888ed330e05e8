/*
 * Records events and changes of the user as JSON lines in a size-capped file. The public calls
 * merge their properties into state held in memory and hand the rest to Write, which adds the
 * time, the device's id and the login id. Properties that are not a JSON object are ignored,
 * though the event itself is still written.
 */
#include "sandbox/analytics/user_analytics.h"

#include <nlohmann/json.hpp>

namespace sandbox {

UserAnalytics::UserAnalytics(AnalyticsOptions options)
    : options_(std::move(options)),
      file_(options_.dataFolder / "analytics_events.jsonl", options_.capBytes, options_.log),
      distinctId_(DeviceId(options_, "events")),
      superProperties_(std::make_unique<Json>(Json::object())),
      userProperties_(std::make_unique<Json>(Json::object())) {}

// Defined here because the header only forward-declares the JSON type, and unique_ptr needs it
// complete to delete it.
UserAnalytics::~UserAnalytics() = default;

// An event's own properties win over super properties of the same name.
void UserAnalytics::Track(const std::string& event, const Json& properties) {
  Json merged = *superProperties_;
  if (properties.is_object()) merged.update(properties);
  Write("track", {{"event", event}, {"properties", std::move(merged)}});
}

void UserAnalytics::Login(const std::string& loginId) {
  loginId_ = loginId;
  Write("login", Json::object());
}

// Writes no line of its own; the change shows only in events tracked afterwards.
void UserAnalytics::SetSuperProperties(const Json& properties) {
  if (properties.is_object()) superProperties_->update(properties);
}

void UserAnalytics::SetUserProperties(const Json& properties) {
  if (!properties.is_object()) return;
  userProperties_->update(properties);
  Write("profile_set", {{"properties", properties}});
}

void UserAnalytics::SetUserPropertiesOnce(const Json& properties) {
  if (!properties.is_object()) return;
  Json fresh = Json::object();
  for (const auto& [key, value] : properties.items()) {
    // Whatever either setter stored earlier in the run counts as present: after {"level": 3}, a
    // call with {"level": 1, "vip": true} writes only vip.
    if (!userProperties_->contains(key)) fresh[key] = value;
  }
  if (fresh.empty()) return;
  userProperties_->update(fresh);
  Write("profile_set_once", {{"properties", std::move(fresh)}});
}

void UserAnalytics::Write(std::string_view type, const Json& fields) {
  // The login id is null until Login has been called.
  Json line = {{"at", NowOf(options_)},
               {"type", type},
               {"distinct_id", distinctId_},
               {"login_id", loginId_ ? Json(*loginId_) : Json()}};
  line.update(fields);
  // Replaces what a sender could not encode, so that one bad text loses one character, not the event.
  file_.Append(line.dump(-1, ' ', false, Json::error_handler_t::replace));
}

}  // namespace sandbox
