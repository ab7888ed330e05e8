#include "tutorial/guides/guide_shape.h"

#include <algorithm>

#include "engine/animation/tweens.h"
#include "engine/ui/layout_group.h"
#include "platform_bridge/analytics/track_util.h"
#include "ui_toolkit/screen/logic_screen.h"
#include "ui_toolkit/tip_bubble.h"

namespace game {
namespace {

constexpr float kEdge = 10;
// The arrow stays this far inside the bubble's rounded corners.
constexpr float kArrowInset = 40;

}  // namespace

void FadeOutThenDestroy(Node& faded, Node& guide) {
  KillTweens(faded);
  FadeTo(faded, 0, kGuideFade).OnComplete([window = Ref(guide)] {
    if (window) window->Destroy();
  });
}

void PlaceTipWithin(TipBubble& tip, Vec2 at) { PlaceTipWithin(tip, at, at.x); }

void PlaceTipWithin(TipBubble& tip, Vec2 at, float aimX) {
  // A bubble that has not been shown yet has not been sized to its label.
  if (auto* layout = tip.node().Get<LayoutGroup>()) layout->Arrange();
  const float half = tip.node().size().x * 0.5f;
  const float reach = std::max(0.f, LogicScreen::width() * 0.5f - kEdge - half);
  const float x = std::clamp(at.x, -reach, reach);
  PlaceAt(tip.node(), {x, at.y});
  if (tip.arrImg) {
    const float lean = std::max(0.f, half - kArrowInset);
    tip.arrImg->node().anchoredPosition.x = std::clamp(aimX - x, -lean, lean);
  }
}

void TrackGuideStep(int step) { TrackUtil::Track("guide", {{"guide_step", step}}); }

}  // namespace game
