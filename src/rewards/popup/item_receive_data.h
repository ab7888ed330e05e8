#pragma once

#include <string>

#include "framework/common.h"
#include "rewards/popup/item_node.h"

namespace game {

// One entry of the reward popup's queue.
struct ItemReceiveData {
  ItemNode node;
  // Fly the item's icons to `transformTo` when the entry is taken.
  bool needFly = false;
  Ref<Node> transformTo;
  // Offer to double the reward after a rewarded video.
  bool showDouble = false;
  std::string videoType = "OnReceiveLayerDoubleClick";
};

}  // namespace game
