/*
 * Holds three constant tables that turn a kind of reward item into text. Each is built on its
 * first call and returned by reference, so look-ups copy nothing. Being const, they offer find and
 * at but not operator[].
 */
#include "data/item_const.h"

namespace game {

// Constant, so shared by every run.
const ItemConst::Table& ItemConst::ItemName() {
  static const Table names = {
      {ItemType::Tip, "提示"},
      {ItemType::Energy, "体力"},
      {ItemType::Wife, "门客"},
      {ItemType::IdiomWord, "成语字块"},
      {ItemType::IdiomWordRandom, "随机字块"},
      {ItemType::Diamond, "元宝"},
      {ItemType::Dress, "装扮"},
  };
  return names;
}

const ItemConst::Table& ItemConst::imgIconUrl() {
  static const Table icons = {
      {ItemType::Tip, "icon_bulb_N"},
      {ItemType::Energy, "icon_power"},
      {ItemType::Wife, "icon_hero"},
      {ItemType::IdiomWord, "icon_word"},
      {ItemType::IdiomWordRandom, "icon_word"},
      {ItemType::Diamond, "icon_gold"},
      {ItemType::Dress, "icon_dress"},
  };
  return icons;
}

// Both word kinds give "word", so a key cannot be turned back into a single kind.
const ItemConst::Table& ItemConst::ItemKey() {
  static const Table keys = {
      {ItemType::Tip, "tip"},        {ItemType::Energy, "energy"},        {ItemType::Wife, "wife"},
      {ItemType::IdiomWord, "word"}, {ItemType::IdiomWordRandom, "word"}, {ItemType::Diamond, "diamond"},
      {ItemType::Dress, "dress"},
  };
  return keys;
}

}  // namespace game
