/*
 * Animates list items into view and empties a parent node.
 */
#include "engine/animation/tweens.h"
#include "framework/util/common_utils.h"
#include "framework/util/game_util.h"

namespace game {
namespace {

constexpr float kPopInSeconds = 0.21f;
constexpr float kSettleSeconds = 0.17f;
constexpr float kPopInStartScale = 0.6f;
constexpr float kPopInOvershoot = 1.03f;

}  // namespace

void CommonUtils::SetShowAnim(Node& item, float delay) {
  // A node's own alpha covers all below it, as a group's would.
  item.alpha = 0;
  FadeTo(item, 1, kPopInSeconds).SetDelay(delay);
  // Alpha and scale are set at once, not after the delay, so the item stays hidden while it waits.
  // With a delay of 0.1 it reaches 1.03 at 0.31 seconds and settles at 1 by 0.48.
  item.scale = {kPopInStartScale, kPopInStartScale};
  Sequence(item)
      .AppendInterval(delay)
      .Append(ScaleTo(item, kPopInOvershoot, kPopInSeconds))
      .Append(ScaleTo(item, 1, kSettleSeconds));
}

void CommonUtils::DestroyChildren(Node& parent) {
  // Backwards, so that a removal does not shift the children still to come.
  for (int i = parent.childCount() - 1; i >= 0; --i) GameUtil::DestroySceneObject(&parent.child(i));
}

}  // namespace game
