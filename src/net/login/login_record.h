#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/json/json_fields.h"
#include "net/requests/login.h"

// The records that the login passes between the companion, the player's data and the server.
namespace game::LoginRecord {

// How often the login looks whether the companion has answered.
inline constexpr double kCompanionPoll = 0.1;

// A login message on the loading screen, beside the bar at nine tenths.
void Say(const std::string& message);
// The JSON object of a companion's text, or null for one that is no JSON.
std::shared_ptr<const Json> ParseOrNull(std::string_view text);

// A text member; a number or a flag is taken as its text.
std::optional<std::string> TextOf(const Json& object, std::string_view key);
// Copies the companion record's members that are named like fields of the request.
void CopyInto(const Json& record, Requets::AppLogin& request);
// What may be logged of a companion record: all but its signature.
std::string ForLog(const Json& record);
// The local progress as it is pushed.
Requets::SyncUser Progress();

}  // namespace game::LoginRecord
