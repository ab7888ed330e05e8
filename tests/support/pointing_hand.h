#pragma once

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>
#include <utility>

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

// Whether the hand's picture at rest lies over any of `area`, a box on the screen: the picture's box, turned
// as the hand is, tested against `area` along the two boxes' sides.
inline bool Covers(const engine::Node& hand, const engine::Rect& area) {
  const auto& figure = hand.Require<engine::Animator>().figure()->figure;
  const auto bone = std::ranges::find(figure.bones, "hand", &engine::Figure::Bone::name);
  if (bone == figure.bones.end()) throw std::runtime_error("the hand's figure has no hand");
  const engine::Affine toWorld = hand.localToWorld();
  const engine::Rect& own = bone->rect;
  const std::array<engine::Vec2, 4> picture = {toWorld.Map(own.min), toWorld.Map({own.max.x, own.min.y}),
                                               toWorld.Map(own.max), toWorld.Map({own.min.x, own.max.y})};
  const std::array<engine::Vec2, 4> box = {area.min, engine::Vec2{area.max.x, area.min.y}, area.max,
                                           engine::Vec2{area.min.x, area.max.y}};
  const engine::Vec2 axes[] = {{1, 0}, {0, 1}, picture[1] - picture[0], picture[3] - picture[0]};
  for (const engine::Vec2 axis : axes) {
    const auto span = [&](const std::array<engine::Vec2, 4>& corners) {
      float low = std::numeric_limits<float>::max();
      float high = std::numeric_limits<float>::lowest();
      for (const engine::Vec2 corner : corners) {
        const float along = corner.x * axis.x + corner.y * axis.y;
        low = std::min(low, along);
        high = std::max(high, along);
      }
      return std::pair(low, high);
    };
    const auto [pictureLow, pictureHigh] = span(picture);
    const auto [boxLow, boxHigh] = span(box);
    if (pictureHigh <= boxLow || boxHigh <= pictureLow) return false;
  }
  return true;
}

}  // namespace test
