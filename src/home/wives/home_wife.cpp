#include "home/wives/home_wife.h"

#include <fmt/format.h>

#include "config/config_mgr.h"
#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/core/log.h"
#include "engine/layout/layout.h"
#include "engine/scene/fields.h"
#include "engine/ui/layout_group.h"
#include "framework/assets/assets_manager.h"
#include "framework/sound/sound_effect_manager.h"
#include "framework/util/game_util.h"
#include "home/home_links.h"
#include "home/wives/bubble_place.h"
#include "ui_toolkit/tip_bubble.h"

namespace game {
namespace {

constexpr double kPoll = 0.033;
constexpr Vec2 kFigureAt{0, -95};  // Her feet on the slot's lower edge.
// The figures are drawn for the close-ups of the book.
constexpr float kFigureScale = 0.5f;
constexpr float kArrivalPause = 0.8f;
constexpr float kArrivalGrow = 0.3f;
// Above her head, on the side of the screen's middle.
constexpr float kBubbleRise = 190;
constexpr float kBubbleSide = 90;
constexpr float kBubbleShow = 0.5f;
// The arrow keeps this far in from the bubble's ends, and the bubble this far from what it must not cover.
constexpr float kArrowInset = 34;
constexpr float kBubbleGap = 8;

}  // namespace

REGISTER_COMPONENT(HomeWife);
REGISTER_COMPONENT(HomeEmptyWIfe);

void HomeWife::UpdateInfo(int wifeId) {
  WifeID = wifeId;
  node().scale = {1, 1};
  node().name = fmt::format("wife_{}", wifeId);
  LoadFigure(wifeId);
}

Task<> HomeWife::LoadFigure(int wifeId) {
  const int ticket = ++loading_;
  const auto path = fmt::format("Assets/Res/UI/Wifes/wife_{}.ui", wifeId);
  const LayoutPtr layout = co_await AssetsManager::LoadAsync<Layout>(path);
  if (ticket != loading_) co_return;
  if (!layout) {
    LogWarning("no figure for the companion {}", wifeId);
    co_return;
  }
  GameUtil::DestroySceneObject(WifeObj);
  Node& figure = layout->Instantiate(node());
  figure.anchoredPosition = kFigureAt;
  figure.scale = figure.scale * kFigureScale;
  if (Animator* animator = figure.GetInChildren<Animator>(Among::All)) animator->Play("idle");
  WifeObj = Ref(figure);
}

Task<> HomeWife::NewInTeam() {
  for (double waited = 0; !WifeObj && waited < kFigureWait; waited += kPoll) co_await Delay(kPoll);
  if (!WifeObj) {
    LogWarning("the new companion {} has no figure to bring in", WifeID);
    co_return;
  }
  const Vec2 full = WifeObj->scale;
  WifeObj->scale = full * 0.1f;
  GameUtil::SetActiveEx(*WifeObj, false);
  co_await Delay(kArrivalPause);
  ShowUpgrade();
  co_await ScaleTo(*WifeObj, full, kArrivalGrow).SetEase(Ease::OutBack);
}

void HomeWife::ShowUpgrade() {
  if (WifeObj) GameUtil::SetActiveEx(*WifeObj, true);
  const auto asset = AssetsManager::Load<FigureAsset>("Assets/Res/UI/Effect/upgrade.figure");
  if (!asset) return;
  Node& effect = node().AddChild("upgrade");
  effect.SetAsFirstSibling();  // Behind her.
  Animator& animator = effect.Add<Animator>();
  animator.SetFigure(asset);
  animator.Play("upgrade", 1);
  animator.onComplete.Add(&effect, [&effect] { effect.Destroy(); });
}

void HomeWife::ShowBubble(TipBubble& wifeBubble, Rect area, std::optional<Rect> keepClear) {
  const ConfWifeInfo* conf = ConfigMgr::Instance().GetWifeConf(WifeID);
  wifeBubble.SetTextAndAutoWidth(conf ? conf->talk : "", 9, 2);
  Node& bubble = wifeBubble.node();
  if (LayoutGroup* fit = bubble.Get<LayoutGroup>()) fit->Arrange();  // Her line's width, before it is placed.
  const Vec2 at = node().worldPosition() + Vec2{0, kBubbleRise};
  const float side = at.x <= 0 ? -kBubbleSide : kBubbleSide;
  const float width = std::max(bubble.size().x, 2 * kBubbleSide + 60);
  // What lies at the bubble's height; the bubble is still shrunk to nothing, so its own bounds say nothing.
  std::optional<Span> avoid;
  if (keepClear && keepClear->min.y < at.y + bubble.size().y && keepClear->max.y > at.y)
    avoid = Span{keepClear->min.x - kBubbleGap, keepClear->max.x + kBubbleGap};
  const float centre =
      BubbleCentre(at.x - side, width, {area.min.x + kBubbleGap, area.max.x - kBubbleGap}, avoid);
  const float arrow = std::clamp(at.x - centre, -(width / 2 - kArrowInset), width / 2 - kArrowInset);
  bubble.pivot = {(arrow + width / 2) / width, 0};
  bubble.SetWorldPosition({centre + arrow, at.y});
  wifeBubble.arrImg->node().anchoredPosition.x = arrow;
  GameUtil::SetActiveEx(bubble, true);
  ScaleTo(bubble, 1, kBubbleShow);
}

void HomeWife::OnPointerClick() {
  SoundEffectManager::instance().PlaySoundEffect("common", 1);
  if (WifeID <= 0) return;
  if (const auto& open = HomeLinks::Instance().showWifeBookAt) open(WifeID);
}

void HomeWife::Describe(Fields& fields) { fields.Action("OnPointerClick", this, &HomeWife::OnPointerClick); }

void HomeEmptyWIfe::Describe(Fields& fields) { fields.Part("EmptyWife", EmptyWife); }

}  // namespace game
