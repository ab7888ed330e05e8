/*
 * Drives a small tag from the shared bag record: the record's signal picks hidden, counting or
 * ready, and Refresh draws that state. A finished countdown and an opened online bag both clear
 * the record and fetch it anew, and the reply's signal brings the tag to its next state.
 */
#include "cash_bag/online/online_red_bag_icon.h"

#include "cash_bag/bags/red_bag_manager.h"
#include "cash_bag/online/online_red_bag.h"
#include "cash_bag/online/online_red_bag_panel.h"
#include "engine/animation/tweens.h"
#include "engine/scene/fields.h"
#include "framework/time/time_util.h"
#include "framework/time/timer_tool.h"
#include "framework/util/game_util.h"
#include "home/home_links.h"
#include "platform_bridge/analytics/track_util.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {
namespace {

constexpr Vec2 kCountingSize{105, 60};
constexpr Vec2 kReadySize{108, 60};
// Whatever the server keeps in it, a ready bag is announced with the smallest sum.
constexpr char kReadyText[] = "0.01<size=14> 元</size>";
constexpr float kPopIn = 0.3f;

void TrackPage(const char* page) { TrackUtil::Track("click_page", {{"page", page}}); }

}  // namespace

REGISTER_COMPONENT(OnlineRedBagIcon);

void OnlineRedBagIcon::OnCreate() {
  OnlineRedBag::OnOnlineRedInfo().Add(this, &OnlineRedBagIcon::OnMultiRedBagInfoChanged);
  RedBagManager::OnRedOpen().Add(this, &OnlineRedBagIcon::OnRedBagOpen);
  timer->OnSecondUpdate.Add(this, &OnlineRedBagIcon::RefreshTimeLabel);
  timer->OnTimerComplete.Add(this, &OnlineRedBagIcon::OnTimeOut);
  Refresh();
}

void OnlineRedBagIcon::SetState(int newState) {
  if (newState == state) return;
  state = newState;
  Refresh();
}

void OnlineRedBagIcon::Refresh() {
  // Ends the pop-in or pulse of the former state, which would otherwise go on changing the scale
  // set below.
  KillTweens(*icon);
  if (state == kCounting) {
    GameUtil::SetActiveEx(*icon, true);
    icon->scale = {1, 1};
    icon->SetSize(kCountingSize);
  } else if (state == kReady) {
    GameUtil::SetActiveEx(*icon, true);
    label->SetText(kReadyText);
    icon->SetSize(kReadySize);
    [](Ref<OnlineRedBagIcon> self) -> Task<> {
      co_await self->Appear();
      // The tag may be destroyed or change state during the pop-in, so the pulse starts only if it
      // is still there and still ready.
      if (self && self->state == kReady) GameUtil::DoScaleLoop(*self->icon, {1, 1}, {0.8f, 1.2f}, 0.3f, 1);
    }(Ref(*this));
  } else {
    GameUtil::SetActiveEx(*icon, false);
  }
}

Task<> OnlineRedBagIcon::Appear() {
  GameUtil::SetActiveEx(*icon, true);
  KillTweens(*icon);
  icon->scale = {0, 0};
  co_await ScaleTo(*icon, 1, kPopIn).SetEase(Ease::OutBack);
}

void OnlineRedBagIcon::OnMultiRedBagInfoChanged() {
  const std::optional<OnlineRedBagInfo>& info = OnlineRedBag::onlineRedBagInfo();
  // A ready bag goes before the count: with a bag the tag is ready whatever LeftCount says,
  // without one a LeftCount of 2 makes it count, and 0 hides it.
  if (info && info->cashBag) {
    SetState(kReady);
  } else if (info && info->LeftCount > 0) {
    // If the tag is counting already this redraws nothing, but the label and the timer below still
    // take the new wait.
    SetState(kCounting);
    // Until a count starts, the wait as the server gave it.
    RefreshTimeLabel(0, static_cast<int>(std::max<int64_t>(info->leftTime, 0)));
    timer->StartTimer(static_cast<float>(info->leftTime));
  } else {
    SetState(kHidden);
  }
}

void OnlineRedBagIcon::RefreshTimeLabel(int elapsed, int total) {
  if (state == kReady) return;  // A count that ran on under a ready bag leaves its label alone.
  // With 90 seconds in total and 30 elapsed the label reads 01:00; a count past its total stays at
  // 00:00.
  label->SetText(TimeUtil::FormatTime(std::max(total - elapsed, 0), "mm:ss"));
}

void OnlineRedBagIcon::OnTimeOut() {
  // The clear raises the signal, which hides the tag while the fetch runs; a failed fetch raises
  // nothing, so the tag then stays hidden.
  OnlineRedBag::ClearRedBagInfo();
  OnlineRedBag::UpdateOnlineRedBagInfo();
}

void OnlineRedBagIcon::OnRedBagOpen(const RedOpenInfo& info) {
  if (info.bagType != RedBagManager::kOnline) return;
  OnlineRedBag::ClearRedBagInfo();
  OnlineRedBag::UpdateOnlineRedBagInfo();
}

Task<> OnlineRedBagIcon::OnIconClick() {
  if (state == kReady) {
    TrackPage("online_money");
    // Beside the fortune god that carries this tag.
    if (const auto& info = OnlineRedBag::onlineRedBagInfo())
      OnlineRedBagPanel::Show(info, Ref(*node().parent()));
    co_return;
  }
  TrackPage("fortune_god");
  if (const auto& show = HomeLinks::Instance().showFortuneGodPanel) co_await show();
}

void OnlineRedBagIcon::Describe(Fields& fields) {
  fields.Part("icon", icon);
  fields.Part("label", label);
  fields.Sibling("timer", timer);
  fields.Action("OnIconClick", this, &OnlineRedBagIcon::OnIconClick);
}

}  // namespace game
