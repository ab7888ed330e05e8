#pragma once

#include <string>

namespace sandbox {
class GameServer;
}

namespace game {

struct Options;

// Puts the companion stand-in behind the bridge when the run presents itself as a phone; with no platform
// the bridge stays without one. Purchases are credited on `server` when there is one. Answers the account
// that the companion logs in with, or the empty text without one.
std::string WireCompanion(const Options& options, sandbox::GameServer* server);

}  // namespace game
