#pragma once

namespace sandbox {
class GameServer;
}

namespace game {

struct Options;

// Puts the companion stand-in behind the bridge when the run presents itself as a phone; with no platform
// the bridge stays without one. Purchases are credited on `server` when there is one.
void WireCompanion(const Options& options, sandbox::GameServer* server);

}  // namespace game
