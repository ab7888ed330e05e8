#include "tutorial/pointer/pointing_hand.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/animation/animator.h"
#include "engine/animation/figure_asset.h"

namespace game {

void PointHand(Node& hand, Vec2 target, Vec2 from) {
  // From below is the hand at rest; the arm turns with `from`.
  const float degrees = std::atan2(from.y, from.x) * 180 / std::numbers::pi_v<float> + 90;
  hand.rotation = degrees;
  hand.scale = {1, 1};
  hand.SetWorldPosition(target);
  // At rest it leans right; turned, that side is the arm's direction a quarter turn on.
  const float turn = degrees * std::numbers::pi_v<float> / 180;
  const Vec2 lean{std::cos(turn), std::sin(turn)};
  if (lean.x * target.x + lean.y * target.y > 0) hand.scale.x = -1;
}

Rect HandBounds(const Node& hand) {
  const auto* animator = hand.Get<Animator>();
  if (!animator || !animator->figure()) return {};
  const auto& bones = animator->figure()->figure.bones;
  const auto bone = std::ranges::find(bones, "hand", &Figure::Bone::name);
  return bone == bones.end() ? Rect{} : hand.localToWorld().MapBounds(bone->rect);
}

}  // namespace game
