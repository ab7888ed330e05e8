#pragma once

#include <vector>

#include "rewards/popup/item_node.h"

namespace game {

// The counts of one item of an opened box. A video doubles an item; a member's video doubles it again, but
// only the first doubling is reported, because the server doubles a member's video report itself. A wife's
// count is her id and is never doubled.
struct BoxCount {
  int reported = 0;
  int shown = 0;

  bool operator==(const BoxCount&) const = default;
};
BoxCount CountOfBoxItem(const ItemNode& item, bool isDouble, bool isVip);

// Opens the box's items: with `needSync` it reports each to the server without waiting and grants tips and
// energy here (other kinds are the caller's or the server's). Answers the items as the player gets them.
std::vector<ItemNode> GrantBoxItems(const std::vector<ItemNode>& items, bool needSync, bool isDouble);

}  // namespace game
