/*
 * Plays the opening and closing of panels, either by scaling a list of nodes or by sliding the
 * component's own node sideways. Given a target, the nodes fly out of it or back into it one after
 * another; without one they start at short intervals and overlap.
 */
#include "ui_toolkit/panels/on_show_ani.h"

#include "engine/animation/tweens.h"
#include "engine/render/screen.h"
#include "engine/scene/fields.h"

namespace game {
namespace {

constexpr float kPopSeconds = 0.375f;
constexpr float kPopStagger = 0.08f;
constexpr float kShrinkSeconds = 0.25f;
constexpr float kShrinkStagger = 0.15f;
constexpr float kSlideSeconds = 0.2f;

float ScreenWidth() { return Screen::Instance().size().x; }

}  // namespace

REGISTER_COMPONENT(OnShowAni);
REGISTER_COMPONENT(OnShowSlideAni);

void OnShowAni::OnInit() {
  for (const Ref<Node>& content : listOpenAniContent) content->SetScale(0);
}

Task<> OnShowAni::PlayOnShowAnimation(Ref<Node> target) {
  // The loop suspends between nodes, so it runs on a copy that a change to the list cannot
  // disturb.
  const std::vector<Ref<Node>> contents = listOpenAniContent;
  const bool flies = static_cast<bool>(target);
  OnInit();
  for (const Ref<Node>& content : contents) {
    if (flies) content->SetWorldPosition(target->worldPosition());
  }
  for (const Ref<Node>& content : contents) {
    const Tween pop = ScaleTo(*content, 1, kPopSeconds).SetEase(Ease::OutBack);
    if (flies) {
      MoveWorldTo(*content, Vec2{}, kPopSeconds).SetEase(Ease::OutBack);
      co_await pop;
    } else {
      // Waits for the stagger, not for the pop. Five nodes start within 0.32 s and the task ends
      // at 0.4 s, while the last pop runs on to 0.695 s.
      co_await RealDelay(kPopStagger);
    }
  }
}

Task<> OnShowAni::PlayOnCloseAnimation(Ref<Node> target) {
  for (const Ref<Node>& content : std::vector(listCloseAniContent)) {
    const Tween shrink = ScaleTo(*content, 0, kShrinkSeconds);
    if (target) {
      MoveWorldTo(*content, target->worldPosition(), kShrinkSeconds);
      co_await shrink;
    } else {
      // The task ends 0.1 s before the last node has shrunk, as the stagger is shorter than the
      // shrink.
      co_await RealDelay(kShrinkStagger);
    }
  }
}

void OnShowAni::Describe(Fields& fields) {
  fields.Value("listOpenAniContent", listOpenAniContent);
  fields.Value("listCloseAniContent", listCloseAniContent);
}

void OnShowSlideAni::OnInit() { node().SetLocalPosition({ScreenWidth() / 2, 0}); }

Task<> OnShowSlideAni::PlayOnShowAnimation() {
  OnInit();
  co_await MoveLocalTo(node(), 0, 0, kSlideSeconds);
}

Task<> OnShowSlideAni::PlayOnCloseAnimation() {
  // Leaves by a full screen width although it enters from half of one: on a screen 1080 wide it
  // starts at 540 and ends at 1080.
  co_await MoveLocalTo(node(), 0, ScreenWidth(), kSlideSeconds);
}

}  // namespace game
