/*
 * Flies the node to a world position, spawns an effect there and hides the node; the running tween
 * is kept so that destruction can stop it.
 */
#include "puzzle/board/widgets/hint_bubble.h"

#include "engine/animation/tweens.h"
#include "engine/scene/fields.h"

namespace game {
namespace {

constexpr float kFlightSeconds = 0.75f;

}  // namespace

REGISTER_COMPONENT(HintBubble);

Task<> HintBubble::StartPlay() {
  tween_ = MoveWorldTo(node(), targerPos, kFlightSeconds).SetEase(Ease::OutSine);
  co_await tween_;
  // The effect hangs from the parent, because the bubble's own node is switched off below.
  if (aniPrefab && node().parent()) {
    Node& effect = aniPrefab->Instantiate(*node().parent());
    effect.SetWorldPosition(node().worldPosition());
    effect.SetActive(true);
  }
  tween_ = {};
  node().SetActive(false);
}

void HintBubble::OnDestroy() {
  tween_.Kill();
  tween_ = {};
}

void HintBubble::Describe(Fields& fields) { fields.Value("aniPrefab", aniPrefab); }

}  // namespace game
