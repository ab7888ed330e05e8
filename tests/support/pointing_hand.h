#pragma once

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"

namespace test {

// The pointing hand in view under `root` (the whole scene when null): the node that draws the hand's
// figure. Null when there is none.
inline engine::Node* PointingHand(const engine::Node* root = nullptr) {
  const auto figure =
      engine::Resources::Instance().Require<engine::FigureAsset>("Assets/Res/UI/Guide/Art/hand.figure");
  const engine::Node& under = root ? *root : engine::Scene::Instance().root();
  for (engine::Animator* animator : under.GetAllInChildren<engine::Animator>(engine::Among::Active)) {
    if (animator->figure() == figure && !animator->node().doomed() && animator->node().alpha > 0)
      return &animator->node();
  }
  return nullptr;
}

// Where a player sees the hand's fingertip: the art's bone "tip", at rest, on the screen.
inline engine::Vec2 Fingertip(const engine::Node& hand) {
  const auto& figure = hand.Require<engine::Animator>().figure()->figure;
  const auto tip = std::ranges::find(figure.bones, "tip", &engine::Figure::Bone::name);
  if (tip == figure.bones.end()) throw std::runtime_error("the hand's figure marks no fingertip");
  return hand.localToWorld().Map(tip->pivot);
}

}  // namespace test
