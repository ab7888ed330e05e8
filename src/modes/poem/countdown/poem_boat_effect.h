#pragma once

#include <vector>

#include "framework/common.h"

namespace game {

// The boat rises and sinks on its waves, which shrink as it rises.
class PoemBoatEffect : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnStart() override;
  void OnUpdate() override;

  Ref<Node> groupBoat_;
  std::vector<Ref<Node>> listWaves_;
  // The swing's phase, in radians.
  float radian_ = 0;
  float perRadian_ = 3.1415927f;
  float boatRadius_ = 5;
  float waveScaleRadius_ = 0.2f;
  Vec2 oldPos_;
  Vec2 oldWaveScale_{1, 1};
};

}  // namespace game
