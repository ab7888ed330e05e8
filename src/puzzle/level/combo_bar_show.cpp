/*
 * Animates a new combo as a plain counter while it is low and as a badge with a picture from
 * YellowComboCount on. PlayComboAni shows one group, hides the other, starts the matching
 * coroutine without waiting for it, and plays the sound. Both coroutines swell the plus sign, then
 * pop the number, and finally borrow the one aniCombo node, placing it just right of the number.
 */
#include <algorithm>
#include <string>

#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/ui/image.h"
#include "framework/sound/sound_effect_manager.h"
#include "puzzle/level/combo_bar.h"
#include "ui_toolkit/text/text_ex.h"

// How a combo is shown.
namespace game {
namespace {

constexpr float kSparkleGap = 14;
constexpr float kBadgeSlideFrom = -300;

void ShowLabels(std::initializer_list<TextEx*> labels, bool shown) {
  for (TextEx* label : labels) label->node().SetActive(shown);
}

// Swells and settles back, as a count that has just gone up.
void Pop(TextEx& label) {
  // The label is captured by reference and must outlive the first tween. The way back starts only
  // when the swell is complete.
  ScaleTo(label.node(), 1.8f, 0.2f).SetEase(Ease::OutBack).OnComplete([&label] {
    ScaleTo(label.node(), 1, 0.1f);
  });
}

}  // namespace

// Counts 1 and 2 are white, 3 to 5 yellow, 6 and up red.
Color ComboBar::ColorOf(int count) const {
  if (count < YellowComboCount) return colorWhite;
  return count < RedComboCount ? colorYellow : colorRed;
}

void ComboBar::PlayComboAni() {
  // Copied because comboCount_ may change while the coroutines wait.
  const int count = comboCount_;
  const bool plain = count < YellowComboCount;
  groupCombo->SetActive(plain);
  groupAchievement->SetActive(!plain);
  if (plain) {
    PlayCounter(count);
  } else {
    // Counts 3 to 5 take the first picture, 6 to 8 the second, 9 and up the third.
    const SpritePtr& picture = count < RedComboCount    ? SpriteYiGuZuoQi
                               : count < BestComboCount ? SpriteShiRuPoZhu
                                                        : SpriteXingYunLiuShui;
    PlayBadge(count, picture);
  }
  // The pitch stops rising at the last sound: a combo of 12 plays index 10.
  SoundEffectManager::instance().PlaySoundEffect(comboSounds[static_cast<size_t>(std::min(count, 10))], 1,
                                                 true);
}

Task<> ComboBar::PlayCounter(int count) {
  for (TextEx* label : {labelAddSign.get(), labelComboCount.get()}) label->color = ColorOf(count);
  labelComboCount->SetText(std::to_string(count));
  // Only the first count fades in, with its labels hidden until the fade is over; later ones find
  // the group on screen.
  if (count == 1) {
    groupCombo->alpha = 0;
    ShowLabels({labelAddSign.get(), labelComboCount.get()}, false);
    const Tween fadeIn = FadeTo(*groupCombo, 1, 0.4f);
    // Held in fades_ so that PrepareDisplay can stop it when the next idiom comes.
    fades_.AddTween(fadeIn);
    co_await fadeIn;
  }
  groupCombo->alpha = 1;
  ShowLabels({labelAddSign.get(), labelComboCount.get()}, true);
  co_await ScaleTo(labelAddSign->node(), 2, 0.2f);
  ScaleTo(labelAddSign->node(), 1, 0.2f).SetEase(Ease::OutBack);
  Pop(*labelComboCount);
  Node& countNode = labelComboCount->node();
  aniCombo->node().SetParent(*groupCombo);
  aniCombo->node().anchoredPosition = {
      countNode.anchoredPosition.x + labelComboCount->PreferredWidth() * 0.5f + kSparkleGap, 0};
  aniCombo->Play("hint", 1);
}

Task<> ComboBar::PlayBadge(int count, SpritePtr picture) {
  imgAchievement->sprite = std::move(picture);
  // The size must follow the new picture before its width is read, as the whole row is laid out
  // from it.
  imgAchievement->SetNativeSize();
  labelAchievementCount->color = ColorOf(count);
  labelAchievementCount->SetText(std::to_string(count));
  const float pictureWidth = imgAchievement->node().size().x;
  Node& add = labelAchievementAdd->node();
  Node& number = labelAchievementCount->node();
  // For a picture 200 wide the sign stands at 100 + 8 + 19 = 127; a number 40 wide then stands at
  // 20 + 127 + 21 = 168, and the sparkle at 168 + 20 + 14 = 202.
  add.anchoredPosition = {pictureWidth * 0.5f + 8 + 19, 0};
  const float numberWidth = labelAchievementCount->PreferredWidth();
  number.SetSize({numberWidth, 75});
  number.anchoredPosition = {numberWidth * 0.5f + add.anchoredPosition.x + 21, 0};
  aniAchievement->Play("idle", Animator::kForever);
  groupAchievement->alpha = 1;
  // The badge slides in only when the combo first reaches it; higher counts update it in place.
  if (count == YellowComboCount) {
    groupAchievement->anchoredPosition = {kBadgeSlideFrom, 0};
    ShowLabels({labelAchievementAdd.get(), labelAchievementCount.get()}, false);
    co_await MoveTo(*groupAchievement, {0, 0}, 0.5f).SetEase(Ease::OutBack);
  }
  ShowLabels({labelAchievementAdd.get(), labelAchievementCount.get()}, true);
  co_await ScaleTo(add, 1.8f, 0.2f);
  ScaleTo(add, 0.8f, 0.2f).SetEase(Ease::OutBack);
  Pop(*labelAchievementCount);
  aniCombo->node().SetParent(*groupAchievement);
  aniCombo->node().anchoredPosition = {number.anchoredPosition.x + numberWidth * 0.5f + kSparkleGap, 0};
  aniCombo->Play("hint", 1);
}

}  // namespace game
