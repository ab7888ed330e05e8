#pragma once

#include <string>
#include <vector>

#include "framework/common.h"

namespace game {

class IdiomWord;

// The compact idiom grid of the level-complete screen: three slots a row, a long idiom takes two.
class WordList : public Component {
 public:
  static constexpr int kSlotsPerRow = 3;
  static constexpr float kColumnPitch = 200;
  static constexpr float kColumnX = 15;
  static constexpr float kRowPitch = -55;

  // The grid position of each idiom, in order.
  static std::vector<Vec2> Positions(const std::vector<std::string>& idioms);

  void SetWords(const std::vector<std::string>& idioms);
  const std::vector<Ref<IdiomWord>>& Items() const { return items; }
  void Describe(Fields& fields) override;

 private:
  Ref<Node> Item;
  Ref<Node> Content;
  std::vector<Ref<IdiomWord>> items;
};

}  // namespace game
