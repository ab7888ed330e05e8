#pragma once

#include "engine/ui/image.h"
#include "framework/common.h"

namespace game {

// Makes one world unit one logical unit, whatever the screen's size.
class AdjustCamera : public Component {
 private:
  void OnCreate() override { Apply(); }
  void OnUpdate() override { Apply(); }
  void Apply();

  int oldW_ = 0;
  int oldH_ = 0;
};

// Keeps its node, which hangs on the screen's centre, over the screen below the notch.
class AdjustCanvas : public Component {
 public:
  // Off for an overlay, which covers the notch as well.
  bool worldSpace = true;

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override { Apply(); }
  void OnUpdate() override { Apply(); }
  void Apply();

  int ver_ = 0;
};

// Shows `mask`, a bar stretched along the screen's top edge, as deep as the notch.
class AdjustNotch : public Component {
 public:
  Ref<Image> mask;

  void Describe(Fields& fields) override;

 private:
  void OnUpdate() override;

  int ver_ = 0;
};

}  // namespace game
