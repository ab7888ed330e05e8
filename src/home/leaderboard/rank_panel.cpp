/*
 * Runs the leaderboard window, whose two tabs show boards that are cached between openings.
 * Opening it empties the boards that have gone stale, forgets which board was shown and enters the
 * second tab. A tab change goes through SwitchTo, which calls GetData when the board differs and
 * then shows the matching list. A level change resets the next-fetch times that go with the
 * boards.
 */
#include "home/leaderboard/rank_panel.h"

#include "data/init_mark.h"
#include "data/player_data.h"
#include "engine/animation/tweens.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "framework/events/game_global.h"
#include "framework/sound/sound_effect_manager.h"
#include "framework/util/common_utils.h"
#include "framework/windows/ui_manager.h"
#include "home/leaderboard/rank_item.h"
#include "home/leaderboard/rank_item_info.h"
#include "net/login/app_login_manager.h"
#include "ui_toolkit/buttons/content_switcher_ui.h"

namespace game {
namespace {

constexpr float kZoomFrom = 0.6f;
constexpr float kZoomSeconds = 0.5f;
constexpr double kBeforeScrollTop = 0.05;
constexpr char kWxLogin[] = "wx_login";

struct LivePanel {
  Ref<RankPanel> panel;
};

void ScrollToTop(ScrollView& view) {
  view.SetNormalizedPosition(1, 1);
  // Stops a fling left from before, which would carry the list away from the top again.
  view.StopMovement();
}

}  // namespace

REGISTER_COMPONENT(RankPanel);

Ref<RankPanel>& RankPanel::instance() { return Singleton<LivePanel>().panel; }

Task<> RankPanel::Show(std::any args) {
  co_await UIManager::ShowUI(Ref<Component>(instance()), UIPATH, std::move(args));
}

void RankPanel::OnCreate() {
  // The first panel created is the one Show hands to the window manager; a later one does not
  // replace it.
  if (!instance()) instance() = Ref(*this);
  Events().OnLevelChanged.Add(this, &RankPanel::MakeNextTimeDirt);
  tab1->onValueChanged.Add(this, &RankPanel::SwitchToTab1);
  tab2->onValueChanged.Add(this, &RankPanel::SwitchToTab2);
}

void RankPanel::OnDestroy() {
  Events().OnLevelChanged.RemoveAll(this);
  if (wxListening_) Events().UnregisterEvent(kWxLogin, this, &RankPanel::OnWxLogin);
}

Task<> RankPanel::OnShowAsync(std::any /*args*/) {
  RefreshTabLabel();
  const double now = Engine::Instance().time().real();
  for (const DisplayType board :
       {DisplayType::WorldRankType, DisplayType::ComboRankType, DisplayType::WeekRankType}) {
    if (ClockOf(board).Stale(now)) {
      ClockOf(board).held = false;
      CachedOf(board)->clear();
    }
    NeedAniOf(board) = true;
  }
  CommonUtils::DestroyChildren(*content1);
  CommonUtils::DestroyChildren(*content2);
  // -1 matches no board, so SwitchTo below is sure to call GetData, which matters because the rows
  // were just destroyed.
  displayType = -1;
  // The tab may still be on from the last opening, and setting it again would then bring no event.
  // It is set silently and its handler called by hand, so the switch happens exactly once.
  tab2->SetIsOnWithoutNotify(true);
  SwitchToTab2(true);
  frame->SetScale(kZoomFrom);
  ScaleTo(*frame, 1, kZoomSeconds).SetEase(Ease::OutBack);
  co_await Delay(kBeforeScrollTop);
  ScrollToTop(*scrollView1);
  ScrollToTop(*scrollView2);
}

void RankPanel::RefreshTabLabel() {
  labelTab1->SetText(rank_rules::GetTabTitleStr(tab1Type));
  labelTab2->SetText(rank_rules::GetTabTitleStr(tab2Type));
}

void RankPanel::SwitchToTab1(bool on) {
  // A toggle also reports being turned off; acting on that would switch back to the tab just left.
  if (on) SwitchTo(1, tab1Type);
}

void RankPanel::SwitchToTab2(bool on) {
  if (on) SwitchTo(2, tab2Type);
}

void RankPanel::SwitchTo(int tab, DisplayType board) {
  index_ = tab;
  LogInfo("Click tab{}", tab);
  SoundEffectManager::instance().PlaySoundEffect("common");
  // Tapping the tab of the board on show plays the sound and refreshes the view but does not ask
  // for the data again.
  if (static_cast<int>(board) != displayType) {
    displayType = static_cast<int>(board);
    GetData();
  }
  RefreshScrollView();
}

// The label follows the board on show, so switching back to a built tab tells the truth too.
void RankPanel::RefreshScrollView() {
  scrollView1->node().SetActive(tab1Type == shown());
  scrollView2->node().SetActive(tab2Type == shown());
  RefreshNoContent();
}

void RankPanel::MakeNextTimeDirt(int /*level*/) {
  nextGetWorldTime.nextGet = nextGetComboTime.nextGet = nextGetWeekTime.nextGet = 0;
}

Task<> RankPanel::OnWxLoginClick() {
  // A second tap on login would otherwise register the handler twice and refresh twice for one
  // login.
  if (wxListening_) Events().UnregisterEvent(kWxLogin, this, &RankPanel::OnWxLogin);
  Events().RegisterEvent(kWxLogin, this, &RankPanel::OnWxLogin);
  wxListening_ = true;
  co_await AppLoginManager::WechatLogin();
}

void RankPanel::OnWxLogin() { RefreshAll(); }

void RankPanel::RefreshAll() {
  // Called directly, since SwitchTo would skip the board already on show.
  GetData();
  RefreshScrollView();
}

// Only hidden, so the panel and its cached boards are there for the next opening.
void RankPanel::OnClose() { node().SetActive(false); }

void RankPanel::Describe(Fields& fields) {
  // The layout names the first tab's board by one of these words; the second tab's board is not
  // set from here.
  fields.Choice("tab1Type", tab1Type,
                {{"world", DisplayType::WorldRankType},
                 {"combo", DisplayType::ComboRankType},
                 {"week", DisplayType::WeekRankType}});
  fields.Part("itemTemplate", itemTemplate);
  fields.Part("labelTab1", labelTab1);
  fields.Part("labelTab2", labelTab2);
  fields.Part("scrollView1", scrollView1);
  fields.Part("scrollView2", scrollView2);
  fields.Part("content1", content1);
  fields.Part("content2", content2);
  fields.Part("selfItem", selfItem);
  fields.Part("csMe", csMe);
  fields.Part("tab1", tab1);
  fields.Part("tab2", tab2);
  fields.Part("labelNoContent", labelNoContent);
  fields.Part("frame", frame);
  fields.Action("OnWxLoginClick", this, &RankPanel::OnWxLoginClick);
  fields.Action("OnClose", this, &RankPanel::OnClose);
}

}  // namespace game
