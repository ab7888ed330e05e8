#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

// Why the game will not talk to a server at `url`, or nothing when it will: https, whose certificate is
// always checked, or plain http to this machine alone.
std::optional<std::string> ServerAddressFault(std::string_view url);
// The root as requests are appended to it, ending in "/".
std::string ServerRoot(std::string_view url);

}  // namespace game
