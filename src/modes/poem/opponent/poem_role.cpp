/*
 * Plays one side of the duel: its figure, its speech, its taunt and its fall. SetRole puts in a
 * figure and clears what the former one was saying; PlayDropAni destroys the figure and leaves the
 * side empty until the next SetRole. Several tails, such as the end of a taunt or the drying of
 * the splash, run on after the awaited task has returned, so they must cope with a figure that has
 * changed or gone.
 */
#include "modes/poem/opponent/poem_role.h"

#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/scene/fields.h"
#include "engine/scene/instantiate.h"
#include "framework/sound/sound_effect_manager.h"
#include "ui_toolkit/text/text_ex.h"
#include "ui_toolkit/tween/tween_ext.h"

namespace game {
namespace {

constexpr float kPopSeconds = 0.3f;
constexpr float kDialogStays = 3;
constexpr float kDialogFades = 0.5f;
constexpr Vec2 kDialogPadding{20, 16};
constexpr Vec2 kBubbleSize{67, 56};
constexpr float kDriftSeconds = 2;
constexpr float kBubbleFadeAfter = 1;
constexpr float kBubbleFades = 1;
constexpr double kTauntRests = 2;
constexpr double kTauntHolds = 0.5;
constexpr double kBeforeKick = 0.2;
constexpr float kFallSeconds = 0.5f;
constexpr double kSplashDries = 1.8;
constexpr double kAfterFall = 1;

void Say(const char* sound) { SoundEffectManager::instance().PlaySoundEffect(sound, 1); }

}  // namespace

REGISTER_COMPONENT(PoemRole);

void PoemRole::SetSplash(engine::Animator* splash) { aniDrop = Ref(splash); }

void PoemRole::OnStart() {
  if (aniAbuse) aniAbuse->node().SetActive(false);
}

// Does nothing without a figure or without that clip, which lets CalmDown ask for "idle" even
// after the figure has fallen.
void PoemRole::Play(std::string_view clip, int times) const {
  if (role_ && role_->HasClip(clip)) role_->Play(clip, times);
}

// A null figure leaves the side empty, with its dialog and bubbles cleared all the same.
void PoemRole::SetRole(const LayoutPtr& figure, std::optional<float> scale) {
  if (character_) character_->Destroy();
  character_ = {};
  role_ = {};
  groupDialogBox->SetActive(false);
  if (figure) {
    Node& shown = figure->Instantiate(*roleContent);
    // Figures are laid out in hundredths: 100 is their drawn size.
    if (scale) shown.SetScale(*scale);
    character_ = Ref(shown);
    role_ = Ref(shown.GetInChildren<engine::Animator>(Among::All));
    Play("idle", engine::Animator::kForever);
  }
  KillTweens(*groupDialogBox);
  groupDialogBox->alpha = 0;
  for (Node& bubble : groupAnswerBox->children()) {
    // A bubble's fade ends by destroying the bubble, so its tweens must stop before it is
    // destroyed here.
    KillTweens(bubble);
    bubble.Destroy();
  }
}

void PoemRole::ShowDialog(std::string text) {
  Node& box = *groupDialogBox;
  box.SetActive(true);
  // Drops the fade of an earlier line, whose completion would otherwise hide the box under the new
  // text.
  KillTweens(box);
  labelDialogBox->SetText(std::move(text));
  box.alpha = 1;
  box.SetScale(0);
  // A text that prefers 100 by 40 gets a box of 120 by 56.
  box.SetSize(Vec2{labelDialogBox->PreferredWidth(), labelDialogBox->PreferredHeight()} + kDialogPadding);
  ScaleTo(box, 1, kPopSeconds).SetEase(Ease::OutBack);
  // The delay runs from the start of the pop, so the box is gone after 3.5 s.
  FadeTo(box, 0, kDialogFades).SetDelay(kDialogStays).OnComplete([&box] { box.SetActive(false); });
}

// Each bubble lives on by itself and may overlap the others.
Task<> PoemRole::ShowAnswer(std::string text, bool isLeft) {
  // Undoes the hiding done by PlayDropAni.
  groupAnswerBox->SetActive(true);
  Node& bubble = Instantiate(*answerBubble, *groupAnswerBox);
  bubble.SetActive(true);
  if (auto* label = bubble.FindDescendant("Text")) label->Require<TextEx>().SetText(std::move(text));
  Node* background = bubble.FindDescendant("bg");
  // Mirrors the background alone, so the text stays readable.
  if (background) background->scale = {isLeft ? -1.f : 1.f, 1};
  Vec2 drift{60, 60};
  if (isLeft) {
    bubble.SetAnchor({1, 0});
    bubble.pivot = {1, 0};
    drift.x = -60;
  } else {
    bubble.pivot = {0, 0};
  }
  bubble.anchoredPosition = {0, 0};
  bubble.sizeDelta = kBubbleSize;
  bubble.SetScale(0);
  co_await ScaleTo(bubble, 1, kPopSeconds).SetEase(Ease::OutBack);
  MoveTo(bubble, drift, kDriftSeconds).SetEase(Ease::OutCubic);
  ScaleTo(bubble, 0.5f, kDriftSeconds).SetEase(Ease::OutCubic);
  // The fade starts 1 s into the drift and takes 1 s, so it ends with the drift, and the bubble is
  // destroyed about 2.3 s after it appeared.
  FadeTo(bubble, 0, kBubbleFades).SetDelay(kBubbleFadeAfter).OnComplete([&bubble] { bubble.Destroy(); });
}

Task<> PoemRole::PlayAbuseAndSmileAni() {
  aniAbuse->node().SetActive(true);
  Play("happy", 1);
  aniAbuse->Play("abuse", 1);
  Say("blabla");
  // Not awaited: the task returns after 0.5 s, while the taunt is left to finish by itself.
  CalmDown();
  co_await Delay(kTauntHolds);
}

Task<> PoemRole::CalmDown() {
  co_await RealDelay(kTauntRests);
  Play("idle", engine::Animator::kForever);
  aniAbuse->node().SetActive(false);
}

Task<> PoemRole::PlayDropAni(Vec2 targetPos, float targetRotation) {
  Play("sad", 1);
  co_await Delay(kBeforeKick);
  Say("kick");
  // Puts the falling side in front of its siblings; it goes back behind them once the figure is
  // gone.
  node().SetAsLastSibling();
  groupDialogBox->SetActive(false);
  groupAnswerBox->SetActive(false);
  // Taken before the move, because the node itself falls and has to return here for the next
  // figure.
  const Vec2 standing = node().anchoredPosition;
  KillTweens(node());
  MoveTo(node(), targetPos, kFallSeconds);
  RotateTo(node(), node().rotation + targetRotation, kFallSeconds);
  // The shift below is relative to the resting place, so DryOff must restore it, or the next
  // splash would start from the shifted spot.
  const Vec2 splashAt = aniDrop ? aniDrop->node().localPosition() : Vec2{};
  if (aniDrop) {
    aniDrop->node().SetLocalPosition({splashAt.x + targetPos.x, splashAt.y});
    aniDrop->node().SetActive(true);
    aniDrop->Play("drop", 1);
  }
  co_await Delay(kFallSeconds);
  Say("splash");
  // The figure goes before the node jumps back, so the return is not seen.
  if (character_) character_->Destroy();
  character_ = {};
  role_ = {};
  KillTweens(node());
  node().anchoredPosition = standing;
  node().rotation = 0;
  node().SetAsFirstSibling();
  // Runs beside the last delay: the splash stays for 1.8 s, but the task returns after 1 s.
  DryOff(splashAt);
  co_await Delay(kAfterFall);
}

// On the duel area, which outlives this side's moves.
Task<> PoemRole::DryOff(Vec2 splashAt) {
  co_await RealDelay(kSplashDries);
  // The splash may have gone during the wait.
  if (!aniDrop) co_return;
  aniDrop->node().SetLocalPosition(splashAt);
  aniDrop->node().SetActive(false);
}

void PoemRole::Describe(Fields& fields) {
  fields.Part("groupDialogBox", groupDialogBox);
  fields.Part("labelDialogBox", labelDialogBox);
  fields.Part("answerBubble", answerBubble);
  fields.Part("groupAnswerBox", groupAnswerBox);
  fields.Part("roleContent", roleContent);
  fields.Part("aniAbuse", aniAbuse);
}

}  // namespace game
