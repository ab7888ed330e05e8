#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace sandbox {

// {"errcode": 0, "errmsg": "", "data": data}; a handler adds what else the route puts at the top.
nlohmann::json Ok(nlohmann::json data);
nlohmann::json Ok();
nlohmann::json Refused(int code, const std::string& message);

}  // namespace sandbox
