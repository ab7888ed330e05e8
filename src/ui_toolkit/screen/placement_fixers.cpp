/*
 * Corrects the placement of nodes against the logical screen or fixed bounds: a single shift at
 * the start, a clamp that can repeat in every frame, and a scaling that switches itself off once
 * it is done.
 */
#include "ui_toolkit/screen/placement_fixers.h"

#include "engine/scene/fields.h"
#include "ui_toolkit/screen/logic_screen.h"

namespace game {

REGISTER_COMPONENT(HairPosFixer);
REGISTER_COMPONENT(PositionAlgin);
REGISTER_COMPONENT(ScaleBG);

void HairPosFixer::OnStart() {
  constexpr int kMargin = 10;
  const int notch = LogicScreen::notch();
  if (notch > 0) node().anchoredPosition.y += static_cast<float>(notch - kMargin);
}

void PositionAlgin::OnUpdate() {
  if (alignUpdate) Align();
}

void PositionAlgin::Align() {
  const Vec2 at = node().worldPosition();
  const Vec2 held{std::max(std::min(at.x, maxX), minX), std::max(std::min(at.y, maxY), minY)};
  if (held != at) node().SetWorldPosition(held);
}

void PositionAlgin::Describe(Fields& fields) {
  fields.Value("alignUpdate", alignUpdate);
  fields.Value("maxY", maxY);
  fields.Value("minY", minY);
  fields.Value("maxX", maxX);
  fields.Value("minX", minX);
}

void ScaleBG::OnUpdate() {
  const float width = node().size().x;
  // A node without a width yet is tried again in the next frame, and nothing is divided by zero.
  if (width <= 0) return;
  const float scale = static_cast<float>(LogicScreen::width()) / width;
  if (node().scale.x == scale) return;
  node().SetScale(scale);
  // Reached only after a change, such as 1.25 for a width of 640 on a screen of 800. While the
  // scale already matches, the component keeps watching.
  SetEnabled(false);
}

}  // namespace game
