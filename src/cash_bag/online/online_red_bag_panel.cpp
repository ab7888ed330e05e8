/*
 * Offers the ready bag in a small window beside a target node and hands the chosen way of opening
 * to RedBagManager. Show keeps the target in shared state, since the window's argument carries the
 * record alone, and OnShowAsync reads both. Either open button runs Open, which waits for the
 * manager and then hides the panel.
 */
#include "cash_bag/online/online_red_bag_panel.h"

#include "cash_bag/bags/red_bag_manager.h"
#include "engine/core/log.h"
#include "engine/core/scoped_flag.h"
#include "engine/scene/fields.h"
#include "framework/windows/ui_manager.h"
#include "ui_toolkit/buttons/only_one_click_button.h"
#include "ui_toolkit/panels/on_show_ani.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {
namespace {

// Under the fortune god's name, clear of the counters above and the entries beside.
constexpr Vec2 kBesideTarget{80, -226};

struct Shown {
  Ref<Node> target;
  // The panel up, or on its way: it lets touches through to the tag, whose taps must not stack another.
  Ref<OnlineRedBagPanel> panel;
  bool loading = false;
};

Shown& shown() { return Singleton<Shown>(); }

}  // namespace

REGISTER_COMPONENT(OnlineRedBagPanel);

void OnlineRedBagPanel::Show(std::optional<OnlineRedBagInfo> info, Ref<Node> target) {
  if (!info) {
    LogWarning("no online cash bag to offer");
    return;
  }
  // The flag covers the load, before OnCreate has set the panel; the reference covers the time
  // after it.
  if (shown().panel || shown().loading) return;
  shown().target = std::move(target);
  // The record travels as a parameter, which lives in the coroutine's frame and so outlasts the
  // return from Show.
  [](OnlineRedBagInfo given) -> Task<> {
    const ScopedFlag loading(shown().loading);
    co_await UIManager::ShowUI(kLayout, std::move(given));
  }(std::move(*info));
}

void OnlineRedBagPanel::OnCreate() { shown().panel = Ref(this); }

Task<> OnlineRedBagPanel::OnShowAsync(std::any args) {
  const std::optional<OnlineRedBagInfo> given = WindowArgument<OnlineRedBagInfo>(args);
  if (!given || !given->cashBag) {
    Hide();
    co_return;
  }
  info = *given;
  if (const Ref<Node>& target = shown().target)
    groupAll->SetWorldPosition(target->worldPosition() + kBesideTarget);
  labelLeftCount->SetText(std::to_string(info.LeftCount));
  animation->PlayOnShowAnimation();
}

void OnlineRedBagPanel::SetListener(bool enable) {
  // Removing first keeps a repeated enable from adding a handler twice, which would run it twice
  // for one tap.
  for (auto* button : {&btnMulti, &btnNormal, &btnClose}) (*button)->onClick.RemoveAll(this);
  if (!enable) return;
  btnMulti->onClick.Add(this, &OnlineRedBagPanel::OnBtnMultiClick);
  btnNormal->onClick.Add(this, &OnlineRedBagPanel::OnBtnNormalClick);
  btnClose->onClick.Add(this, &OnlineRedBagPanel::OnBtnCloseClick);
}

Task<> OnlineRedBagPanel::OnBtnMultiClick() { co_await Open(1); }
Task<> OnlineRedBagPanel::OnBtnNormalClick() { co_await Open(0); }

Task<> OnlineRedBagPanel::Open(int openType) {
  // A second tap on either open button is dropped while the manager still works on the first, so
  // one bag is not asked for twice.
  if (isNetting || !info.cashBag) co_return;
  {
    const ScopedFlag netting(isNetting);
    RedBagInfo bag{.earnID = info.cashBag->earnID, .earnType = info.cashBag->earnType, .openType = openType};
    co_await RedBagManager::OnGetRedBag(std::move(bag), false, true);
  }
  co_await Hide();
}

void OnlineRedBagPanel::OnBtnCloseClick() { Hide(); }

Task<> OnlineRedBagPanel::Hide() {
  if (hiding_) co_return;
  // Set before the animation is awaited, so that a call made during it returns at once and the
  // node is destroyed once.
  hiding_ = true;
  SetListener(false);
  co_await animation->PlayOnCloseAnimation();
  node().Destroy();
}

void OnlineRedBagPanel::Describe(Fields& fields) {
  fields.Part("labelLeftCount", labelLeftCount);
  fields.Part("btnMulti", btnMulti);
  fields.Part("btnNormal", btnNormal);
  fields.Part("btnClose", btnClose);
  fields.Part("groupAll", groupAll);
  fields.Sibling("animation", animation);
}

}  // namespace game
