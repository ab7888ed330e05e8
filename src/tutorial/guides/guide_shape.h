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

// The host screen is gone, going, hidden or switched off: a guide over it must end.
template <class T>
bool HostGone(const Ref<T>& host) {
  return !host || host->node().doomed() || !host->node().activeInHierarchy() || !host->enabled();
}

// How long a guide takes to show and to go.
inline constexpr float kGuideFade = 0.2f;

// Fades `faded` out and then destroys the guide's window.
void FadeOutThenDestroy(Node& faded, Node& guide);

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
