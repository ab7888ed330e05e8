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

namespace {

// The hand's picture at rest, in its own units; empty for a node that draws no hand.
Rect HandPicture(const Node& hand) {
  const auto* animator = hand.Get<Animator>();
  if (!animator || !animator->figure()) return {};
  const auto& bones = animator->figure()->figure.bones;
  const auto bone = std::ranges::find(bones, "hand", &Figure::Bone::name);
  return bone == bones.end() ? Rect{} : bone->rect;
}

}  // namespace

Rect HandBounds(const Node& hand) {
  const Rect picture = HandPicture(hand);
  return picture.empty() ? Rect{} : hand.localToWorld().MapBounds(picture);
}

bool HandOver(const Node& hand, const Rect& area) {
  // Two boxes meet unless one of their four sides' directions parts them: the screen's two, then the hand's.
  const Rect picture = HandPicture(hand);
  if (picture.empty()) return false;
  const Affine toWorld = hand.localToWorld();
  if (toWorld.MapBounds(picture).Intersection(area).empty()) return false;
  return !toWorld.Inverse().MapBounds(area).Intersection(picture).empty();
}

float HandHides(const Node& hand, const Rect& area) {
  // Measured at the middles of a grid of small squares, fine enough to tell a corner from a half.
  constexpr int kSteps = 8;
  const Rect picture = HandPicture(hand);
  if (picture.empty() || !HandOver(hand, area)) return 0;
  const Affine toHand = hand.localToWorld().Inverse();
  int under = 0;
  for (int i = 0; i < kSteps; ++i) {
    for (int j = 0; j < kSteps; ++j) {
      const Vec2 at =
          area.At({(static_cast<float>(i) + 0.5f) / kSteps, (static_cast<float>(j) + 0.5f) / kSteps});
      if (picture.Contains(toHand.Map(at))) ++under;
    }
  }
  return static_cast<float>(under) / (kSteps * kSteps);
}

}  // namespace game
