#pragma once

#include "framework/common.h"

namespace game {

// Claims the diamonds for passing real-name verification and shows them; nothing without a reply.
Task<> GetRealNameReward();

}  // namespace game
