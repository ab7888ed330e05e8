#pragma once

#include "framework/common.h"

namespace game {

// Draws the label on its node larger and scales it back down. The label no longer wraps, truncates or fits
// itself, since its rectangle shrinks along.
class TextSharper : public Component {
 public:
  float scaleValue() const { return scaleValue_; }

  void Describe(Fields& fields) override;

 private:
  void OnStart() override;

  float scaleValue_ = 2;
};

}  // namespace game
