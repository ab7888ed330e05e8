#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

namespace game {

// A stretch of the screen's x axis.
struct Span {
  float left = 0;
  float right = 0;
};

// Where a speech bubble `width` wide stands: the x of its centre, as near `wanted` as the rest allows. It
// keeps within `area`; when `avoid` lies at its height, it stands beside that rather than over it, on
// whichever side is nearer to `wanted` and has room. With room on neither side it stays where the area puts
// it.
inline float BubbleCentre(float wanted, float width, Span area, std::optional<Span> avoid) {
  const float half = width / 2;
  const auto within = [&](float centre) { return std::clamp(centre, area.left + half, area.right - half); };
  const float centre = within(wanted);
  if (!avoid || centre + half <= avoid->left || centre - half >= avoid->right) return centre;
  const float right = avoid->right + half, left = avoid->left - half;
  const bool roomRight = right + half <= area.right, roomLeft = left - half >= area.left;
  if (roomRight && roomLeft) return std::abs(right - wanted) <= std::abs(left - wanted) ? right : left;
  if (roomRight) return right;
  if (roomLeft) return left;
  return centre;
}

}  // namespace game
