/*
 * Fits the camera, the canvases and the notch bar to LogicScreen. The camera compares raw pixels
 * and then reads the height, which makes LogicScreen work its metrics out anew; the canvas and the
 * bar wait for the version number that this raises.
 */
#include "ui_toolkit/screen/adjust_screen.h"

#include "engine/render/screen.h"
#include "engine/scene/fields.h"
#include "ui_toolkit/screen/logic_screen.h"

namespace game {
namespace {

// True once for each new version. A component starts at 0 and the metrics at 1, so the first call
// passes.
bool CatchUp(int& ver) { return std::exchange(ver, LogicScreen::ver()) != LogicScreen::ver(); }

}  // namespace

REGISTER_COMPONENT(AdjustCamera);
REGISTER_COMPONENT(AdjustCanvas);
REGISTER_COMPONENT(AdjustNotch);

void AdjustCamera::Apply() {
  if (oldW_ == LogicScreen::rawWidth() && oldH_ == LogicScreen::rawHeight()) return;
  oldW_ = LogicScreen::rawWidth();
  oldH_ = LogicScreen::rawHeight();
  Screen::Instance().viewHeight = static_cast<float>(LogicScreen::height());
}

void AdjustCanvas::Apply() {
  if (!CatchUp(ver_)) return;
  const Vec2 screen{static_cast<float>(LogicScreen::width()), static_cast<float>(LogicScreen::height())};
  const float notch = worldSpace ? static_cast<float>(LogicScreen::notch()) : 0;
  // A height of 1400 with a notch of 100 gives 1300, moved down by 50 so that the bottom edges
  // still meet.
  node().SetSize({screen.x, screen.y - notch});
  node().anchoredPosition = {0, -notch / 2};
}

void AdjustCanvas::Describe(Fields& fields) { fields.Value("worldSpace", worldSpace); }

void AdjustNotch::OnUpdate() {
  if (!CatchUp(ver_)) return;
  const int notch = LogicScreen::notch();
  if (notch > 0) mask->node().sizeDelta = {0, static_cast<float>(notch)};
  mask->node().SetActive(notch > 0);
}

void AdjustNotch::Describe(Fields& fields) { fields.Part("mask", mask); }

}  // namespace game
