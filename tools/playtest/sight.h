#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

// What a player can see and reach on the screen right now.
namespace playtest {

struct SeenText {
  // Without its tags.
  std::string text;
  engine::Node* node;
  // The middle of the text, in world units.
  engine::Vec2 position;
};

// From back to front. Labels that are inactive, faded out, scaled to nothing, clipped away or off the screen
// are left out.
std::vector<SeenText> VisibleTexts();

struct Aim {
  engine::Vec2 position;
  // Why a tap there would not reach the target; empty when it would.
  std::string obstacle;
};

// Looks for a label with exactly that text, then a node of that name or path, then a label that contains the
// text.
Aim AimAt(const std::string& target);

}  // namespace playtest
