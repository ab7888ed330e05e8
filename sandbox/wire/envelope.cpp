/*
 * Builds the reply envelopes: success carries code 0 and data, an empty object by default; refusal
 * carries no data.
 */
#include "sandbox/wire/envelope.h"

#include <nlohmann/json.hpp>

namespace sandbox {

using nlohmann::json;

json Ok(json data) { return {{"errcode", 0}, {"errmsg", ""}, {"data", std::move(data)}}; }

json Ok() { return Ok(json::object()); }

json Refused(int code, const std::string& message) { return {{"errcode", code}, {"errmsg", message}}; }

}  // namespace sandbox
