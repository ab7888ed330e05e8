/*
 * Shows a won lottery prize in one of three groups and waits for the player to confirm it.
 * ShowAward fills the matching group while the node is still hidden, then reveals it with a sound
 * and an animation. The rotating flag is shared: it turns the light in OnUpdate and also tells
 * OnBtnConfirmClick that the prize may be taken.
 */
#include "cash_bag/lottery/lottery_group_award.h"

#include <fmt/format.h>

#include "config/config_mgr.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/layout/layout.h"
#include "engine/render/sprite.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "framework/assets/assets_manager.h"
#include "framework/sound/sound_effect_manager.h"
#include "framework/util/common_utils.h"
#include "rewards/collection/chips/chip_data.h"
#include "ui_toolkit/buttons/only_one_click_button.h"
#include "ui_toolkit/panels/on_show_ani.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {
namespace {

constexpr char kIconFolder[] = "Assets/Res/Textures/ui/";
constexpr Vec2 kWifeAt{0, -120};
constexpr float kWifeScale = 130;

// Enlarges the icon on top of its native size; types not listed keep that size.
float IconScale(ItemType type) {
  switch (type) {
    case ItemType::Tip: return 1.5f;
    case ItemType::Energy:
    case ItemType::Diamond: return 1.8f;
    default: return 1;
  }
}

}  // namespace

REGISTER_COMPONENT(LotteryGroupAward);

void LotteryGroupAward::OnCreate() {
  node().SetActive(false);
  btnConfirm->onClick.Add(this, [this] { OnBtnConfirmClick(); });
}

void LotteryGroupAward::OnDestroy() {
  // The button may already be gone when the scene is torn down, hence the check before the handler
  // is removed.
  rotating = false;
  if (btnConfirm) btnConfirm->onClick.RemoveAll(this);
}

void LotteryGroupAward::OnUpdate() {
  // Scaled by the frame time, so the speed does not depend on the frame rate: at -30 a frame of
  // 0.02 seconds turns the light by -0.6 degrees.
  if (rotating && imgLight) imgLight->rotation += RotateSpeed * Time::Instance().delta();
}

Task<> LotteryGroupAward::ShowAward(ItemNode award, std::function<void()> onConfirmClick) {
  // Each prize replaces the callback of the one before.
  OnConfirmClick = std::move(onConfirmClick);
  if (award.type == ItemType::Wife) {
    co_await ShowAsWife(award);
  } else if (award.type == ItemType::IdiomWord) {
    ShowAsWord(award);
  } else {
    co_await ShowAsOther(award);
  }
  // Activated only after the content is ready, since loading a figure or icon can take several
  // frames and would show a half-filled group.
  node().SetActive(true);
  const bool person = award.type == ItemType::Wife || award.type == ItemType::IdiomWord;
  SoundEffectManager::instance().PlaySoundEffect(person ? "getman" : "Wow", 1);
  co_await animation->PlayOnShowAnimation();
  // Set after the pop-in animation; until then the confirm button does nothing.
  rotating = true;
}

// A wife our tables lack shows no name and no figure.
Task<> LotteryGroupAward::ShowAsWife(ItemNode award) {
  ShowOnly(groupWife);
  // Name and old figure are cleared first, so that neither an unknown wife nor a failed load shows
  // the previous prize's.
  groupWifeName->SetActive(false);
  CommonUtils::DestroyChildren(*groupWifeContent);
  // For a wife, award.count is her id in the table and not an amount.
  const ConfWifeInfo* wife = ConfigMgr::Instance().GetConfWife(award.count);
  if (!wife) {
    LogError("The lottery shows the wife {}, whom the table lacks, without her figure", award.count);
    co_return;
  }
  labelWifeName->SetText(wife->name);
  groupWifeName->SetActive(true);
  const auto path = fmt::format("Assets/Res/UI/Wifes/wife_{}.ui", award.count);
  const LayoutPtr layout = co_await AssetsManager::LoadAsync<Layout>(path);
  // The name is already set by now, so a missing figure still leaves a named prize that can be
  // confirmed.
  if (!layout) {
    LogWarning("no wife figure at {}", path);
    co_return;
  }
  Node& figure = layout->Instantiate(*groupWifeContent);
  figure.SetLocalPosition(kWifeAt);
  figure.scale = {kWifeScale, kWifeScale};
  if (auto* animator = figure.GetInChildren<Animator>()) animator->Play("idle");
}

void LotteryGroupAward::ShowAsWord(const ItemNode& award) {
  ShowOnly(groupWordChip);
  labelWord->SetText(ChipData::getChipWordOfIdx(award.count));
  // For a story chip the count is the chip's index; an index ChipData does not know hides the
  // label.
  labelWord->node().SetActive(ChipData::IsKnownChip(award.count));
}

Task<> LotteryGroupAward::ShowAsOther(ItemNode award) {
  ShowOnly(groupOther);
  labelCount->SetText("x" + std::to_string(award.count));
  // Hidden while loading. A type without an icon, or a failed load, leaves only the count visible.
  imgIcon->node().SetActive(false);
  const auto& icons = ItemConst::imgIconUrl();
  const auto icon = icons.find(award.type);
  if (icon == icons.end()) co_return;
  const SpritePtr sprite = co_await AssetsManager::LoadAsync<Sprite>(kIconFolder + icon->second + ".png");
  if (!sprite) co_return;
  imgIcon->sprite = sprite;
  // The native size is taken after the sprite is assigned, because it depends on that sprite.
  imgIcon->SetNativeSize();
  imgIcon->node().SetScale(IconScale(award.type));
  imgIcon->node().SetActive(true);
}

void LotteryGroupAward::ShowOnly(const Ref<Node>& group) {
  // Compares against the member handed in, so exactly that group is on and the other two are off.
  for (const Ref<Node>& each : {groupWife, groupWordChip, groupOther}) each->SetActive(each == group);
}

// The window is back at its start while the prize shrinks away.
Task<> LotteryGroupAward::OnBtnConfirmClick() {
  if (!rotating) co_return;
  // Called before the closing animation, so the owner can rebuild the screen behind the shrinking
  // prize.
  if (OnConfirmClick) OnConfirmClick();
  co_await animation->PlayOnCloseAnimation();
  node().SetActive(false);
  rotating = false;
}

void LotteryGroupAward::Describe(Fields& fields) {
  fields.Part("imgLight", imgLight);
  fields.Part("groupWife", groupWife);
  fields.Part("groupWifeName", groupWifeName);
  fields.Part("labelWifeName", labelWifeName);
  fields.Part("groupWifeContent", groupWifeContent);
  fields.Part("groupWordChip", groupWordChip);
  fields.Part("labelWord", labelWord);
  fields.Part("groupOther", groupOther);
  fields.Part("imgIcon", imgIcon);
  fields.Part("labelCount", labelCount);
  fields.Part("btnConfirm", btnConfirm);
  fields.Sibling("animation", animation);
  fields.Value("RotateSpeed", RotateSpeed);
}

}  // namespace game
