#pragma once

#include "framework/common.h"

namespace game {

// The one pointing hand of the tutorial and the guides, a layout whose fingertip is its origin; at rest its
// arm reaches up from below and leans right.
inline constexpr char kHandLayout[] = "Guide/Hand";

// Puts the hand's fingertip on `target`, a world point, with its arm reaching in from `from` (a direction
// in the world, as {0, -1} for from below), leaning towards the middle of the screen so that an edge does
// not cut it off.
void PointHand(Node& hand, Vec2 target, Vec2 from);

// The box on the screen that the hand's picture covers at rest, as it is turned now; empty for a node that
// draws no hand.
Rect HandBounds(const Node& hand);

// Whether the hand's picture, as it is turned now, lies over any of `area`, a box on the screen. Tighter than
// `HandBounds` for a hand turned aslant.
bool HandOver(const Node& hand, const Rect& area);

// About how much of `area`, from 0 to 1, the hand's picture lies over, as it is turned now.
float HandHides(const Node& hand, const Rect& area);

}  // namespace game
