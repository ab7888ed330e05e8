/*
 * Fills a reward notice, connects its confirm button and then starts the entrance. UpdateInfo runs
 * before PlayEntrance, so the texts are in place before the parts come in. The confirm button
 * plays the prize sound once more and destroys the window.
 */
#include "rewards/notice/receive_layer.h"

#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "framework/sound/sound_effect_manager.h"
#include "ui_toolkit/buttons/only_one_click_button.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {
namespace {

constexpr float kPopSeconds = 0.375f;
// Each wait counts from the step before it: the content starts at 0.12, the title text at 0.20 and
// the button at 0.25, while the title's own 0.375 pop still runs.
constexpr double kContentAfter = 0.12;
constexpr double kTitleTextAfter = 0.08;
constexpr double kButtonAfter = 0.05;
constexpr Vec2 kTitleFrom{0.06f, 0.66f};
constexpr float kPartFrom = 0.5f;

Tween PopIn(Node& part) { return ScaleTo(part, 1, kPopSeconds).SetEase(Ease::OutBack); }

// The scale is set before the part turns active, so it does not flash up at full size.
void PopInFromHalf(Node& part) {
  part.SetScale(kPartFrom);
  part.SetActive(true);
  PopIn(part);
}

}  // namespace

Task<> ReceiveLayer::OnShowAsync(std::any args) {
  // The pointer form of any_cast gives null on another type or an empty argument, where the value
  // form would throw.
  const ReceiveData* given = std::any_cast<ReceiveData>(&args);
  UpdateInfo(given ? *given : ReceiveData{});
  ConfirmBtn->onClick.Add(this, &ReceiveLayer::OnClickConform);
  PlayEntrance();
  co_return;
}

void ReceiveLayer::UpdateInfo(const ReceiveData& data) {
  SoundEffectManager::instance().PlaySoundEffect(kSound, 1, false);
  ConfirmText->SetText(kConfirmText);
  TitleText->SetText(data.Title_);
  // Without a picture the image keeps the sprite it has.
  if (data.TitleImg) TitleImage->sprite = data.TitleImg;
}

// Not awaited by the opening, so that the button is live as soon as it shows.
Task<> ReceiveLayer::PlayEntrance() {
  for (Node* part : {Content.get(), &TitleText->node(), &ConfirmBtn->node()}) part->SetActive(false);
  Title_->scale = kTitleFrom;
  PopIn(*Title_);
  Content->SetScale(kPartFrom);
  co_await Delay(kContentAfter);
  Content->SetActive(true);
  PopIn(*Content);
  co_await Delay(kTitleTextAfter);
  PopInFromHalf(TitleText->node());
  co_await Delay(kButtonAfter);
  PopInFromHalf(ConfirmBtn->node());
}

void ReceiveLayer::OnClickConform() {
  SoundEffectManager::instance().PlaySoundEffect(kSound, 1, false);
  node().Destroy();
}

void ReceiveLayer::Describe(Fields& fields) {
  fields.Part("Title_", Title_);
  fields.Part("TitleImage", TitleImage);
  fields.Part("Content", Content);
  fields.Part("ConfirmBtn", ConfirmBtn);
  fields.Part("FlashAnim", FlashAnim);
  fields.Part("TitleText", TitleText);
  fields.Part("ConfirmText", ConfirmText);
}

}  // namespace game
