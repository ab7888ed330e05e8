/*
 * A kind missing from the name table still gives a usable item, with an empty name.
 */
#include "rewards/popup/item_node.h"

namespace game {

ItemNode ItemNode::ParseOneItem(ItemType type, int count) {
  ItemNode node{.type = type, .count = count};
  const auto& names = ItemConst::ItemName();
  if (const auto found = names.find(type); found != names.end()) node.name = found->second;
  return node;
}

}  // namespace game
