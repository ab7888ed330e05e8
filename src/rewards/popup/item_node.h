#pragma once

#include <string>

#include "data/item_const.h"

namespace game {

// One reward item. For a wife `count` is her id (0 or less in a preview: a random one), for a story chip the
// chip index (story id x 10 + position 1..4), for the fortune god 1. A dress names its slot and id in
// `extra`, as "Adorn_6".
struct ItemNode {
  ItemType type = ItemType::Energy;
  int count = 0;
  std::string name;
  std::string extra;

  // Takes the shown name from the item-name table when it has the kind.
  static ItemNode ParseOneItem(ItemType type, int count);

  // The shop shows such counts as unlimited.
  bool isInfinite() const { return count > 99999; }

  bool operator==(const ItemNode&) const = default;
};

}  // namespace game
