#pragma once

#include <nlohmann/json_fwd.hpp>

namespace sandbox {

// A reply as a server of another version might send it, keeping only the envelope's errcode and errmsg.
// Every number and flag becomes text, every list an object keyed by position, every text null.
nlohmann::json WithWrongTypes(const nlohmann::json& envelope);
// Every whole number that names something (an id, a type, a level, a rank) names nothing the game knows,
// and every other one, a count or an amount, is negative.
nlohmann::json WithIdsOutOfRange(const nlohmann::json& envelope);

}  // namespace sandbox
