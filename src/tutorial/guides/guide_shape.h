#pragma once

#include "engine/animation/tween.h"
#include "framework/common.h"
#include "framework/windows/ui_root.h"

namespace game {

// A guide's host screen: the first such component under the interface's root, or null.
template <class T>
T* FindUnderRoot(Among among = Among::All) {
  const Ref<UIRoot> root = UIRoot::instance();
  return root ? root->node().GetInChildren<T>(among) : nullptr;
}

// The element is on the screen and not on its way somewhere, so a hand placed beside it stays beside it.
inline bool Settled(const Node& element) { return element.activeInHierarchy() && !IsTweening(element); }

// Places a guide's piece at a world position, whatever its parent.
inline void PlaceAt(Node& piece, Vec2 world) { piece.SetWorldPosition(world); }

class TipBubble;

// Places a tip centred at `at`, but no nearer than a margin to the screen's sides, its arrow still at `at`,
// or at `aimX` across.
void PlaceTipWithin(TipBubble& tip, Vec2 at);
void PlaceTipWithin(TipBubble& tip, Vec2 at, float aimX);

// Reports a step of a guide.
void TrackGuideStep(int step);

}  // namespace game
