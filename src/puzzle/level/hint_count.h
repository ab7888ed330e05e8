#pragma once

#include "framework/common.h"

namespace game {

class TextEx;

// The badge of the hint count, as wide as its digits need.
class HintCount : public Component {
 public:
  int baseSize = 25;
  int stepSize = 10;
  Ref<Node> bgRect;
  Ref<TextEx> label;

  void SetCount(int count);

  void Describe(Fields& fields) override;
};

}  // namespace game
