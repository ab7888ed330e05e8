#pragma once

#include <string_view>

namespace sandbox {

// Where a game's web host keeps its privacy policy, below its root.
inline constexpr std::string_view kPolicyPath = "lumeq/policy.html";

// The privacy policy of this build, as the game's own server serves it and the game keeps a copy for when it
// plays with no server.
std::string_view PolicyPage();

}  // namespace sandbox
