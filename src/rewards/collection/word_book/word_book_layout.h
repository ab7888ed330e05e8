#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "framework/common.h"

namespace game {

// Where the word book puts its letter headers and idioms, in the list content's units (y runs downwards
// from 0). Rules only, so that the window can lay out a full book without a screen.
struct WordBookLayout {
  static constexpr int kSlotsPerRow = 3;
  static constexpr float kHeaderX = 20;
  static constexpr float kHeaderToRow = -78;
  static constexpr float kColumnPitch = 190;
  static constexpr float kRowPitch = 67;
  static constexpr float kRowToHeader = -117;
  static constexpr float kBottomMargin = 117;
  static constexpr float kPageHeight = 400;
  static constexpr const char* kOtherKey = "其他";

  struct Header {
    std::string key;
    Vec2 pos;
  };
  struct Item {
    std::string word;
    Vec2 pos;
    int page = 0;
  };

  std::vector<Header> headers;
  std::vector<Item> items;
  float contentHeight = 0;

  // The group of an idiom, from its pinyin: its first letter without the tone mark.
  static std::string FirstLetterKey(const std::string& pron);
  // `keyOf` names each idiom's group; groups and the idioms in them are in text order.
  static WordBookLayout Build(const std::vector<std::string>& idioms,
                              const std::function<std::string(const std::string&)>& keyOf);
  static int PageOf(float y);
  // More than four characters: such an idiom takes two slots and never starts in the last column.
  static bool IsLong(const std::string& idiom);
};

}  // namespace game
