#pragma once

#include <string>

namespace game {

// Connects the services to each other and to the chosen game server, once the first scene is up. An empty
// address keeps the game offline.
void WireServices(const std::string& serverUrl);

}  // namespace game
