#pragma once

#include "framework/common.h"

namespace game {

// Lifts a decoration, once, so that it reaches up into the notch.
class HairPosFixer : public Component {
 private:
  void OnStart() override;
};

// Holds its node's world position within bounds. Where they cross, the minimum wins.
class PositionAlgin : public Component {
 public:
  // In every frame, and not only at the start.
  bool alignUpdate = false;
  float maxY = 0;
  float minY = 0;
  float maxX = 0;
  float minX = 0;

  void Describe(Fields& fields) override;

 private:
  void OnStart() override { Align(); }
  void OnUpdate() override;
  void Align();
};

// Scales a background to the screen's width the first time that they differ.
class ScaleBG : public Component {
 private:
  void OnUpdate() override;
};

}  // namespace game
