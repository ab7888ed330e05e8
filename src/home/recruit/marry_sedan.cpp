/*
 * Animates one sedan, first its entry and later its opening. The entry call comes first, because
 * it stores the Father whose hero reacts to the chosen sedan. The opening shows either a
 * consolation, placed at once, or a companion, whose layout must load; both leave their node in
 * RewardObj, which MarryLayer then moves to the centre.
 */
#include "home/recruit/marry_sedan.h"

#include <fmt/format.h>

#include "config/config_mgr.h"
#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/core/log.h"
#include "engine/layout/layout.h"
#include "engine/scene/fields.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/label.h"
#include "framework/assets/assets_manager.h"
#include "framework/util/game_util.h"
#include "home/recruit/marry_layer.h"
#include "home/recruit/marry_rules.h"
#include "ui_toolkit/buttons/only_one_click_button.h"

namespace game {
namespace {

constexpr char kOpenClip[] = "open";
constexpr Vec2 kConsolationAt{0, -30};
constexpr Vec2 kWifeAt{0, -50};
// Companions are drawn life size; in a sedan they stand smaller.
constexpr float kWifeScale = 0.6f;

// A squash and a stretch, then back to rest.
Sequence& Squash(Sequence& sequence, Node& node, Vec2 squash, Vec2 stretch) {
  // Adds just these two steps of 0.1 seconds; the callers bring the node back to scale 1
  // themselves.
  return sequence.Append(ScaleTo(node, squash, 0.1f)).Append(ScaleTo(node, stretch, 0.1f));
}

void PlayOpen(Node& sedan) {
  if (Animator* animator = sedan.GetInChildren<Animator>(Among::All)) animator->Play(kOpenClip, 1);
}

}  // namespace

REGISTER_COMPONENT(MarrySedan);

void MarrySedan::UpdateInfo(MarryLayer& father) {
  Father = Ref(father);
  NameObj->SetActive(false);
  Sequence bounce(*Sedan);
  // The window's zoom also lasts 0.5 seconds, so the bounce begins about when the window has
  // settled.
  bounce.AppendInterval(0.5f);
  Squash(bounce, *Sedan, {1.1f, 0.95f}, {0.94f, 1.04f}).Append(ScaleTo(*Sedan, 1, 0.1f));
}

Task<> MarrySedan::UpdateInfo(int showValue, bool isSelect) {
  // Not awaited, so the celebration runs beside the opening and does not hold up the caller.
  if (isSelect) ShowSelectSedanAnim();
  PlayOpen(*Sedan);
  if (showValue <= 0) {
    ShowConsolation(showValue);
  } else {
    co_await ShowWife(showValue);
  }
}

void MarrySedan::ShowConsolation(int value) {
  const bool energy = marry::KindOf(value) == marry::PrizeKind::Energy;
  // ThreePower and FiveTip serve as templates, and a copy goes under DisplayPos. The energy copy
  // gets its amount written in, "x2" for -102.
  Node& prize = GameUtil::InstantiateAndActive(energy ? *ThreePower : *FiveTip, *DisplayPos);
  if (energy) {
    if (Label* amount = prize.GetInChildren<Label>())
      amount->SetText(fmt::format("x{}", marry::Amount(value)));
  }
  prize.SetLocalPosition(kConsolationAt);
  prize.scale = {0.5f, 0.5f};
  ScaleTo(prize, 0.8f, 0.1f);
  RewardObj = Ref(prize);
}

Task<> MarrySedan::ShowWife(int wifeId) {
  // The name is up before the load, so it shows even when the figure cannot be loaded.
  GameUtil::SetActiveEx(*NameObj, true);
  Name->SetText(ConfigMgr::Instance().GetWifeNameById(wifeId));
  const std::string path = fmt::format("Assets/Res/UI/Wifes/wife_{}.ui", wifeId);
  const LayoutPtr layout = co_await AssetsManager::LoadAsync<Layout>(path);
  if (!layout) {
    LogWarning("no figure for companion {}", wifeId);
    // RewardObj stays unset, and MarryLayer skips the move to the centre.
    co_return;
  }
  Node& figure = layout->Instantiate(*DisplayPos);
  figure.SetLocalPosition(kWifeAt);
  // Multiplies the layout's own scale, so a figure made at 1.5 stands at 0.9.
  figure.scale = figure.scale * kWifeScale;
  if (Animator* animator = figure.Get<Animator>()) animator->Play("idle");
  RewardObj = Ref(figure);
}

Task<> MarrySedan::ShowSelectSedanAnim() {
  Sequence first(*Sedan);
  co_await Squash(first, *Sedan, {1.07f, 0.95f}, {0.94f, 1.04f});
  GameUtil::SetActiveEx(*UpGradeAnim, true);
  UpGradeAnim->Play("upgrade", 1);
  co_await ScaleTo(*Sedan, 1, 0.1f);
  // The hero reacts once the sedan is back at rest, about 0.3 seconds after the start; the flowers
  // follow a second later.
  if (Father) Father->PlayHeroAnim();
  co_await Delay(1);
  GameUtil::SetActiveEx(*FlowerAnim, true);
  FlowerAnim->Play("idle");
}

void MarrySedan::DisableTap() { TapBtn->SetInteractable(false); }

// RewardObj and Father are left out because the code sets them while the draw runs.
void MarrySedan::Describe(Fields& fields) {
  fields.Part("Sedan", Sedan);
  fields.Part("NameObj", NameObj);
  fields.Part("Name", Name);
  fields.Part("DisplayPos", DisplayPos);
  fields.Part("ThreePower", ThreePower);
  fields.Part("FiveTip", FiveTip);
  fields.Part("UpGradeAnim", UpGradeAnim);
  fields.Part("FlowerAnim", FlowerAnim);
  fields.Part("TapBtn", TapBtn);
}

}  // namespace game
