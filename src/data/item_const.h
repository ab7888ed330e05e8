#pragma once

#include <map>
#include <string>

namespace game {

// The kinds of reward item.
enum class ItemType {
  Energy = 1,
  Tip = 2,
  Wife = 11,
  IdiomWord = 21,
  IdiomWordRandom = 22,
  Diamond = 31,
  Dress = 41,
  FortuneGod = 1000,
};

// The shown name, the icon ("Assets/Res/Textures/ui/" + icon + ".png") and the analytics kind of each item.
// The fortune god has none of the three; a missing kind is the caller's concern.
struct ItemConst {
  using Table = std::map<ItemType, std::string>;

  static const Table& ItemName();
  static const Table& imgIconUrl();
  static const Table& ItemKey();
};

}  // namespace game
