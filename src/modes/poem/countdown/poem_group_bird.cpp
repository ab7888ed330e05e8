/*
 * Flies the bird along a straight slanted path. OnStart works out the start point and a constant
 * velocity from the node's width, and OnUpdate moves the bird by it and sends it back to the start
 * once it is above the end height.
 */
#include "modes/poem/countdown/poem_group_bird.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"

namespace game {
namespace {

// The path begins and ends this far beyond the sides.
constexpr float kMargin = 140;

}  // namespace

void PoemGroupBird::Describe(Fields& fields) {
  fields.Part("aniBird", aniBird_);
  fields.Value("speed", speed_);
  fields.Value("startY", startY_);
  fields.Value("endY", endY_);
  fields.Check([this] {
    if (endY_ <= startY_) throw std::runtime_error("the bird must end above where it starts");
    if (speed_ <= 0) throw std::runtime_error("the bird needs a speed above 0");
  });
}

void PoemGroupBird::OnStart() {
  const float width = node().size().x;
  const float startX = width / 2 + kMargin;
  const float endX = -kMargin - width / 2;
  // For a width of 720 the path runs from x 500 to -500. With the default 100 of climb it is about
  // 1005 long and takes about 16.7 seconds at speed 60.
  const double dx = endX - startX;
  const double dy = endY_ - startY_;
  const double dist = std::sqrt(dx * dx + dy * dy);
  aniBird_->Play("newAnimation", engine::Animator::kForever);
  aniBird_->color.a = 0.8f;
  startPos_ = {startX, startY_};
  aniBird_->node().SetLocalPosition(startPos_);
  const double seconds = dist / speed_;
  velocity_ = {static_cast<float>(dx / seconds), static_cast<float>(dy / seconds)};
}

void PoemGroupBird::OnUpdate() {
  Node& bird = aniBird_->node();
  // Height alone marks the end of the path, which works because the check in Describe makes the
  // bird climb.
  if (bird.localPosition().y > endY_) bird.SetLocalPosition(startPos_);
  bird.SetLocalPosition(bird.localPosition() + velocity_ * Engine::Instance().time().delta());
}

REGISTER_COMPONENT(PoemGroupBird);

}  // namespace game
