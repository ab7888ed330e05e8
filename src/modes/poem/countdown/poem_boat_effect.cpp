/*
 * Swings the boat and its waves on one sine. OnStart keeps the resting position and scale, and
 * each update sets both as offsets from these, so rounding never adds up to a drift.
 */
#include "modes/poem/countdown/poem_boat_effect.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"

namespace game {

void PoemBoatEffect::Describe(Fields& fields) {
  fields.Part("groupBoat", groupBoat_);
  fields.Value("listWaves", listWaves_);
  fields.Value("radian", radian_);
  fields.Value("perRadian", perRadian_);
  fields.Value("boatRadius", boatRadius_);
  fields.Value("waveScaleRadius", waveScaleRadius_);
  fields.Check([this] {
    // OnStart takes the resting scale from the first wave, so the list must not be empty.
    if (listWaves_.empty()) throw std::runtime_error("the boat needs a wave");
  });
}

void PoemBoatEffect::OnStart() {
  oldPos_ = groupBoat_->worldPosition();
  oldWaveScale_ = listWaves_.front()->scale;
}

void PoemBoatEffect::OnUpdate() {
  radian_ += Engine::Instance().time().delta() * perRadian_;
  // At the default rate of pi a second, a full swing takes 2 seconds. At s = 1 the boat is 5 up
  // and a wave of scale 1 is at 0.8.
  const float s = static_cast<float>(std::sin(static_cast<double>(radian_)));
  groupBoat_->SetWorldPosition(oldPos_ + Vec2{0, boatRadius_ * s});
  // Every wave takes the first one's scale as its own.
  for (const Ref<Node>& wave : listWaves_) {
    if (Node* node = wave.get())
      node->scale = oldWaveScale_ - Vec2{waveScaleRadius_ * s, waveScaleRadius_ * s};
  }
}

REGISTER_COMPONENT(PoemBoatEffect);

}  // namespace game
