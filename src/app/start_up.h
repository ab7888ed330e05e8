#pragma once

#include "framework/common.h"

namespace game {

// The data side of the start, once the asset loader is up: the tables, the player's save, the ping, and the
// login once the server first answers. Then saving may begin, and every return of the network logs in again.
Task<> StartServices(Task<std::string> assetLoader);

}  // namespace game
