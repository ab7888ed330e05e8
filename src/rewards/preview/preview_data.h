#pragma once

#include <vector>

#include "rewards/popup/item_node.h"

namespace game {

enum class RewardType { MustGet = 0, MayGet = 1 };

// One row of the prize preview: a sure or a possible prize.
struct PreviewRewardItemData {
  PreviewRewardItemData(RewardType type, ItemNode award) : type(type), award(std::move(award)) {}

  RewardType type;
  ItemNode award;
};

// The lottery's prizes: the wives that may be drawn (count = her id) and the rest.
struct PreviewReward2Data {
  std::vector<ItemNode> wifes;
  std::vector<ItemNode> others;
};

}  // namespace game
