// How a FastListUI answers the player's hand: glides and the scroll bar.
#include "engine/animation/tweens.h"
#include "ui_toolkit/lists/fast_list/fast_list_ui.h"

namespace game {
namespace {

constexpr float kFadeInSeconds = 0.1f;
constexpr float kFadeOutSeconds = 1;

}  // namespace

void FastListUI::OnBeginDrag(const PointerEvent&) {
  StopGliding();
  FadeScrollbarForDrag(1, kFadeInSeconds);
}

void FastListUI::OnEndDrag(const PointerEvent&) {
  // The next pass aligns, not this event. A list that cannot scroll has nothing to align.
  if (scrollRect->enabled()) aligning_ = true;
  FadeScrollbarForDrag(0, kFadeOutSeconds);
}

void FastListUI::OnWheel(float) {
  StopGliding();
  FadeScrollbarForDrag(1, kFadeInSeconds);
}

void FastListUI::GlideTo(Vec2 position, float seconds) {
  scrollRect->StopMovement();
  StopGliding();
  // A glide to nowhere would still undo a jump made while it runs.
  if (content->anchoredPosition == position) return;
  // Elastic movement would pull at content that starts beyond an end. Free lets go until
  // OnComplete or StopGliding puts Elastic back.
  scrollRect->movement = ScrollView::Movement::Free;
  goTween_.AddTween(MoveTo(*content, position, seconds).SetEase(Ease::OutQuint).OnComplete(this, [this] {
    scrollRect->movement = ScrollView::Movement::Elastic;
  }));
}

void FastListUI::StopGliding() {
  goTween_.Kill();
  // Put back here too, since a glide cut short may not reach its OnComplete.
  scrollRect->movement = ScrollView::Movement::Elastic;
}

// A bar that hides itself starts to fade once it is visible with no fade running, which also
// covers a wheel turn, where no end of a drag follows.
void FastListUI::UpdateScrollbar() {
  if (!scrollbar) return;
  if (!autoHides()) {
    SetScrollbarAlpha(useScrollbar ? 1 : 0);
  } else if (scrollbar->alpha > 0 && scrollBarTween_.IsComplete()) {
    scrollBarTween_.AddTween(FadeTo(*scrollbar, 0, kFadeOutSeconds));
  }
}

void FastListUI::SetScrollbarAlpha(float alpha) {
  scrollBarTween_.Kill();
  if (scrollbar) scrollbar->alpha = alpha;
}

void FastListUI::FadeScrollbarForDrag(float alpha, float seconds) {
  if (!autoHides()) return;
  // Otherwise two fades would write the same alpha.
  scrollBarTween_.Kill();
  if (scrollRect->enabled()) scrollBarTween_.AddTween(FadeTo(*scrollbar, alpha, seconds));
}

}  // namespace game
