#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>

#include "framework/json/json_fields.h"
#include "net/requests/login.h"

// The records that the login passes between the companion, the player's data and the server.
namespace game::LoginRecord {

// A text member; a number or a flag is taken as its text.
std::optional<std::string> TextOf(const Json& object, std::string_view key);
// Copies the companion record's members that are named like fields of the request.
void CopyInto(const Json& record, Requets::AppLogin& request);
// What may be logged of a companion record: all but its signature.
std::string ForLog(const Json& record);
// The local progress as it is pushed.
Requets::SyncUser Progress();

}  // namespace game::LoginRecord
