/*
 * Fills and updates one prize item of the festival carousel. SetData stores the prize, sets its
 * texts and won state, then loads the picture; OnGet plays the reveal after a draw and applies the
 * won state again. Both go through ShowWon, which reads the stored data, so data has to be set
 * first.
 */
#include "cash_bag/festival/act_reward_item.h"

#include "cash_bag/festival/festival_prizes.h"
#include "data/player_data.h"
#include "engine/animation/tweens.h"
#include "engine/render/sprite.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "framework/assets/assets_manager.h"
#include "framework/sound/sound_effect_manager.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {
namespace {

constexpr float kSmallIcon = 0.85f;
constexpr float kRevealSeconds = 0.3f;
// A wife not yet won shows as her shape in ink.
constexpr Color kSilhouette{0.23f, 0.18f, 0.16f, 1};

}  // namespace

REGISTER_COMPONENT(ActRewardItem);

Task<> ActRewardItem::SetData(ConfFestivalRewardItem prize) {
  data = prize;
  const auto type = static_cast<ItemType>(prize.ltype);
  countLabel->SetText(type == ItemType::Wife ? "" : "x" + std::to_string(prize.count));
  // The won state comes from PlayerData, not from the prize row.
  const bool won = PlayerData::Instance().IsGetFestival(prize.lid);
  highLight->node().SetActive(won);
  wifeLabel->node().SetActive(type == ItemType::Wife);
  if (type == ItemType::Wife) wifeLabel->SetText(festival::WifeName(prize));
  ShowWon(won);
  // Hidden until the new sprite has loaded. A prize without a picture, or a failed load, leaves
  // the icon hidden instead of showing an earlier one.
  icon->node().SetActive(false);
  const auto picture = festival::Picture(prize);
  if (!picture) co_return;
  const SpritePtr sprite = co_await AssetsManager::LoadAsync<Sprite>(*picture);
  if (!sprite) co_return;
  icon->sprite = sprite;
  const bool small = type == ItemType::Energy || type == ItemType::Tip;
  icon->node().SetScale(small ? kSmallIcon : 1);
  icon->node().SetActive(true);
}

void ActRewardItem::ShowWon(bool won) {
  hasGet->node().SetActive(won);
  if (data) hasGet->SetText(data->info);
  const bool wife = data && static_cast<ItemType>(data->ltype) == ItemType::Wife;
  // The silhouette needs both the one-colour effect and the ink colour, so winning has to reset
  // both.
  if (wife) {
    icon->effect = won ? Effect::None : Effect::OneColor;
    icon->color = won ? kWhite : kSilhouette;
  } else {
    icon->effect = won ? Effect::None : Effect::Grey;
  }
}

void ActRewardItem::OnCenter(bool centered) {
  // isCenter is compared before the base class handles the change, so the sound plays on arriving
  // in the middle and not on repeated calls there.
  if (centered && !isCenter) SoundEffectManager::instance().PlaySoundEffect("select", 1);
  ScrollItem::OnCenter(centered);
  highLightBox->SetActive(centered);
}

Task<> ActRewardItem::OnGet() {
  const bool won = data && PlayerData::Instance().IsGetFestival(data->lid);
  highLight->node().SetActive(true);
  // Made transparent before the fade, so that the highlight rises from nothing; the picture gets
  // its colours only after it.
  highLight->node().alpha = 0;
  co_await FadeTo(highLight->node(), 1, kRevealSeconds);
  ShowWon(won);
}

void ActRewardItem::Describe(Fields& fields) {
  fields.Part("icon", icon);
  fields.Part("highLight", highLight);
  fields.Part("highLightBox", highLightBox);
  fields.Part("countLabel", countLabel);
  fields.Part("wifeLabel", wifeLabel);
  fields.Part("hasGet", hasGet);
}

}  // namespace game
