#pragma once

#include <optional>

#include "framework/common.h"
#include "rewards/popup/item_node.h"

namespace game::lottery {

// Refreshes the day's counts from the server; false, after a toast, when it did not answer.
Task<bool> ReqLeftTime();
// One draw on the server, which grants the prize; a wife or a chip is also added to the local data, the rest
// arrives with the key-info sync. None, after a toast, when the draw failed.
Task<std::optional<ItemNode>> ReqLottery();

}  // namespace game::lottery
