/*
 * Shows the flower rank and the day's challenge rank behind two tabs, with the player's own row
 * below them. A tab change runs through SwitchTo, which starts GetData and redraws at once;
 * GetRankData then fetches the list or uses the held one, Populate builds its rows, and RefreshMe
 * settles the own row last. The entries themselves are kept in PlayerData, while a CacheClock for
 * each list on this panel tells whether they are held and when they go stale. Entries and clock
 * must therefore change together.
 */
#include "modes/challenge/rank/challenge_rank_panel.h"

#include "data/init_mark.h"
#include "data/player_data.h"
#include "engine/animation/tweens.h"
#include "engine/core/log.h"
#include "engine/core/scoped_flag.h"
#include "engine/engine.h"
#include "engine/scene/fields.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "framework/events/game_global.h"
#include "framework/sound/sound_effect_manager.h"
#include "framework/util/common_utils.h"
#include "framework/util/game_util.h"
#include "framework/windows/ui_manager.h"
#include "framework/windows/ui_root.h"
#include "home/leaderboard/rank_rules.h"
#include "home/menu/menu_panel.h"
#include "modes/challenge/rank/challenge_rank_items.h"
#include "modes/challenge/state/challenge_data.h"
#include "net/failure_text.h"
#include "net/login/app_login_manager.h"
#include "net/requests/modes.h"
#include "ui_toolkit/buttons/content_switcher_ui.h"
#include "ui_toolkit/effects/zoom_in.h"

namespace game {
namespace {

constexpr float kZoomFrom = 0.6f;
constexpr int kAnimatedFlowerRows = 12;
constexpr int kAnimatedDailyRows = 10;
constexpr float kBeforeRows = 0.1f;
constexpr float kRowDelay = 0.03f;
// These three are positions for csMe->SetIdx, where -1 stands for showing none of them.
constexpr int kOwnFlowerRow = 0;
constexpr int kOwnDailyRow = 1;
constexpr int kWechatInvite = 2;
// The lists' foot above the player's own row, as laid out, and down at the row's foot when there is none.
constexpr float kListsAboveOwnRow = 150;
constexpr float kListsWithoutOwnRow = 34;
constexpr char kWxLogin[] = "wx_login";
constexpr int kToastMs = 2000;
constexpr char kMe[] = "我";

struct LivePanel {
  Ref<ChallengeRankPanel> panel;
};

// The one clock for both nextGet and the Stale checks; a time from another source could not be
// compared with them.
double Now() { return Engine::Instance().time().real(); }

// Rows for one list: the player's own entry is renamed once its row is built, so that the own row at the
// bottom and rows built again from the kept list read "我".
template <class Item, class Rows>
void BuildRows(const Item& itemTemplate, Node& parent, Rows& rows, int animated) {
  CommonUtils::DestroyChildren(parent);
  const int64_t uid = PlayerData::Instance().uid;
  for (size_t i = 0; i < rows.size(); ++i) {
    auto& info = *rows[i];
    Item& row = GameUtil::InstantiateAndActive(itemTemplate, parent);
    row.SetData(info);
    if (info.uid == uid) info.name = kMe;
    // The first rows come in one by one: row 0 after 0.1 s, row 3 after 0.19 s. Rows from the
    // given count on, 12 for flowers and 10 for the daily list, get no delay or animation.
    if (static_cast<int>(i) < animated)
      CommonUtils::SetShowAnim(row.node(), kBeforeRows + kRowDelay * static_cast<float>(i));
  }
}

template <class Reply>
bool Succeeded(const Reply& reply, const char* what) {
  // A null reply is how Fetch passes on a request that could not be sent, so it has to be tested
  // before the code is read.
  if (!reply || reply->code == ResponseCode::TIMEOUT) {
    LogWarning("get {} rank request network error", what);
    return false;
  }
  if (reply->code != ResponseCode::OK) {
    LogWarning("get {} rank request failed", what);
    return false;
  }
  LogInfo("get {} rank request succeed", what);
  return true;
}

// A list that did not come says why, or its empty page would pass for the truth.
template <class Rows, class Request>
Task<std::optional<Rows>> Fetch(Request request, const char* what) {
  const auto sent = request.Send();
  const auto reply = sent ? co_await sent->WaitForResponseAsync() : nullptr;
  if (!Succeeded(reply, what)) {
    CommonUtils::ShowToast(reply ? FailureText(*reply) : kCannotConnectText, kToastMs);
    co_return std::nullopt;
  }
  // A reply can report OK and still hold a list of the wrong shape. Caught here, that ends as
  // nullopt like a failed request, and callers have one kind of failure to handle.
  try {
    co_return rank_rules::ReadRankList<Rows>(*reply->response);
  } catch (const JsonError& error) {
    LogWarning("the {} rank came unreadable: {}", what, error.what());
    CommonUtils::ShowToast(kCannotConnectText, kToastMs);
    co_return std::nullopt;
  }
}

// Into the player's kept lists; false when nothing usable came.
Task<bool> FetchFlowerRank() {
  Requets::GetFlowerRank request;
  request.uid = PlayerData::Instance().GetUidStr();
  auto rows = co_await Fetch<ChallengeRankRows>(std::move(request), "challenge");
  // Replaced only by a list that was read in full; after a failure the kept entries stay as they
  // were.
  if (rows) PlayerData::Instance().temp.challengeItemInfos = std::move(*rows);
  co_return rows.has_value();
}

Task<bool> FetchDailyRank() {
  Requets::GetChallRank request;
  request.uid = PlayerData::Instance().GetUidStr();
  request.tid = std::to_string(ChallengeData::Instance().info.id);
  auto rows = co_await Fetch<DailyRankRows>(std::move(request), "daily");
  if (rows) PlayerData::Instance().temp.dailyItemInfos = std::move(*rows);
  co_return rows.has_value();
}

// The result points into the kept list, so it is good only until that list is cleared or replaced.
// Null means the player is not in it.
template <class Info>
const Info* Own(const std::vector<std::shared_ptr<Info>>& rows) {
  const int64_t uid = PlayerData::Instance().uid;
  for (const auto& info : rows)
    if (info && info->uid == uid) return info.get();
  return nullptr;
}

}  // namespace

REGISTER_COMPONENT(ChallengeRankPanel);

Ref<ChallengeRankPanel>& ChallengeRankPanel::instance() { return Singleton<LivePanel>().panel; }

Task<> ChallengeRankPanel::Show(std::any args) {
  co_await UIManager::ShowUI(Ref<Component>(instance()), kPath, std::move(args));
}

void ChallengeRankPanel::OnCreate() {
  // Only an empty slot is taken. Show hands this reference to UIManager with the path, so the kept
  // panel can be found again.
  if (!instance()) instance() = Ref(*this);
  tabFlower->onValueChanged.Add(this, &ChallengeRankPanel::SwitchToChallengeRank);
  tabDaily->onValueChanged.Add(this, &ChallengeRankPanel::SwitchToDailyRank);
}

void ChallengeRankPanel::OnDestroy() {
  Events().OnChallengeSuccess.RemoveAll(this);
  // The login event is registered only after a tap on the login button, which wxListening_
  // remembers.
  if (wxListening_) Events().UnregisterEvent(kWxLogin, this, &ChallengeRankPanel::OnWxLogin);
}

ChallengeRankRows& ChallengeRankPanel::challengeItemInfos() const {
  return PlayerData::Instance().temp.challengeItemInfos;
}

DailyRankRows& ChallengeRankPanel::dailyItemInfos() const {
  return PlayerData::Instance().temp.dailyItemInfos;
}

Task<> ChallengeRankPanel::OnShowAsync(std::any /*args*/) {
  // Once, however often the window opens.
  Events().OnChallengeSuccess.RemoveAll(this);
  Events().OnChallengeSuccess.Add(this, &ChallengeRankPanel::MakeNextTimeDirt);
  const double now = Now();
  // The held flag and the entries are dropped together. With the flag left on over a cleared list,
  // GetRankData would skip the fetch and the page would stay empty.
  if (nextGetDailyTime.Stale(now)) {
    nextGetDailyTime.held = false;
    dailyItemInfos().clear();
  }
  if (nextGetWorldTime.Stale(now)) {
    nextGetWorldTime.held = false;
    challengeItemInfos().clear();
  }
  // The rows are destroyed just below, so a list that is still held has to be built again; these
  // flags make GetRankData do so without a new request.
  needAniWorld = needAniDaily = true;
  CommonUtils::DestroyChildren(*content1);
  CommonUtils::DestroyChildren(*content2);
  // Matches neither type, so SwitchTo does its full work even when the daily tab was the last one
  // shown.
  displayType = -1;
  // Set without notice, and the switch is then called directly, so it runs once whether or not the
  // toggle was already on.
  tabDaily->SetIsOnWithoutNotify(true);
  SwitchToDailyRank(true);
  co_await ZoomIn(*frame, kZoomFrom);
}

void ChallengeRankPanel::SwitchToChallengeRank(bool on) {
  // The toggle also reports being turned off, and only the tab that was turned on may act.
  if (!on) return;
  LogInfo("Click SwitchToChallengeRank");
  SwitchTo(DisplayType::ChallengeRankType);
}

void ChallengeRankPanel::SwitchToDailyRank(bool on) {
  if (!on) return;
  LogInfo("Click SwitchToDailyRank");
  SwitchTo(DisplayType::DailyRankType);
}

void ChallengeRankPanel::SwitchTo(DisplayType type) {
  if (displayType == static_cast<int>(type)) return;
  // The tab that the opening puts in front makes no sound.
  if (displayType != -1) SoundEffectManager::instance().PlaySoundEffect("common");
  displayType = static_cast<int>(type);
  // Not awaited, so the tab changes at once and the rows follow when the server has answered.
  GetData();
  RefreshScrollView();
}

void ChallengeRankPanel::RefreshScrollView() {
  scrollView1->node().SetActive(displayType == static_cast<int>(DisplayType::ChallengeRankType));
  scrollView2->node().SetActive(displayType == static_cast<int>(DisplayType::DailyRankType));
  const Node& shown = displayType == static_cast<int>(DisplayType::ChallengeRankType) ? *content1 : *content2;
  // An empty list still on its way must not be announced as having no content.
  const bool fetching =
      displayType == static_cast<int>(DisplayType::ChallengeRankType) ? fetchingWorld_ : fetchingDaily_;
  // Rows given to DestroyChildren can still be among the children, so doomed ones are not counted;
  // otherwise a list just emptied would pass for a filled one.
  const auto rows = std::ranges::count_if(shown.children(), [](const Node& row) { return !row.doomed(); });
  // A list that did not come has no entries either.
  labelNoContent->SetActive(!fetching && rows == 0);
}

Task<> ChallengeRankPanel::GetData() {
  // Hidden before the wait, so the own row of the other tab does not linger under this one.
  // Offline it stays hidden.
  csMe->SetIdx(-1);
  if (!InitMark::Instance().hasNetwork) co_return;
  co_await GetRankData(static_cast<DisplayType>(displayType));
  // Goes by the tab in front now, which may not be the one just fetched. If the player switched
  // during the wait, ShowOwnRow tests the held flag of the new tab.
  RefreshMe();
}

// The minute starts when the request is sent, whatever comes back.
Task<> ChallengeRankPanel::GetRankData(DisplayType type) {
  const bool flowers = type == DisplayType::ChallengeRankType;
  rank_rules::CacheClock& clock = flowers ? nextGetWorldTime : nextGetDailyTime;
  if (clock.held) {
    // Needed once after each opening; going back and forth between tabs keeps the rows already
    // built.
    if (flowers ? needAniWorld : needAniDaily) Populate(type);
    co_return;
  }
  clock.nextGet = Now() + rank_rules::CacheClock::kKept;
  bool fetched = false;
  {
    // The block ends the flag before the refresh that follows it. Were it still up there, a failed
    // or empty list would never show the no-content label.
    const ScopedFlag fetching(flowers ? fetchingWorld_ : fetchingDaily_);
    RefreshScrollView();
    fetched = co_await (flowers ? FetchFlowerRank() : FetchDailyRank());
  }
  RefreshScrollView();
  // The held flag stays off after a failure, so the next switch to this tab asks the server again.
  if (!fetched) co_return;
  clock.held = true;
  Populate(type);
}

void ChallengeRankPanel::Populate(DisplayType type) {
  if (type == DisplayType::ChallengeRankType) {
    needAniWorld = false;
    BuildRows(*itemTemplate1, *content1, challengeItemInfos(), kAnimatedFlowerRows);
  } else {
    needAniDaily = false;
    BuildRows(*itemTemplate2, *content2, dailyItemInfos(), kAnimatedDailyRows);
  }
  // Run after the rows are built, so that the no-content label is judged by the new rows.
  RefreshScrollView();
}

void ChallengeRankPanel::RefreshMe() {
  csMe->SetIdx(-1);
  ShowOwnRow();
  // Without a row of the player's own, the lists reach down into its place rather than leave it empty.
  Node& lists = *scrollView1->node().parent();
  // idx is read after ShowOwnRow, which leaves it at -1 when the list is not held or the player is
  // not in it.
  lists.SetOffsets({lists.offsetMin().x, csMe->idx < 0 ? kListsWithoutOwnRow : kListsAboveOwnRow},
                   lists.offsetMax());
}

// With WeChat available, index 2 is shown in place of the own row, but still only for a player
// found in the list.
void ChallengeRankPanel::ShowOwnRow() {
  const bool wechat = InitMark::Instance().wechatAvailable();
  if (displayType == static_cast<int>(DisplayType::ChallengeRankType)) {
    if (!nextGetWorldTime.held) return;
    if (const ChallengeRankItemInfo* own = Own(challengeItemInfos())) {
      selfItem1->SetData(*own);
      csMe->SetIdx(wechat ? kWechatInvite : kOwnFlowerRow);
    }
    return;
  }
  if (!nextGetDailyTime.held) return;
  if (const DailyRankItemInfo* own = Own(dailyItemInfos())) {
    selfItem2->SetData(*own);
    csMe->SetIdx(wechat ? kWechatInvite : kOwnDailyRow);
  }
}

// Both lists count as out of date at the next opening, where OnShowAsync tests the clocks. The
// held flags are left alone, so a panel that is open keeps its rows.
void ChallengeRankPanel::MakeNextTimeDirt() { nextGetWorldTime.nextGet = nextGetDailyTime.nextGet = 0; }

Task<> ChallengeRankPanel::OnWxLoginClick() {
  // Taken off before it is added again, so repeated taps leave one registration and a login
  // refreshes once.
  if (wxListening_) Events().UnregisterEvent(kWxLogin, this, &ChallengeRankPanel::OnWxLogin);
  Events().RegisterEvent(kWxLogin, this, &ChallengeRankPanel::OnWxLogin);
  wxListening_ = true;
  co_await AppLoginManager::WechatLogin();
}

void ChallengeRankPanel::OnWxLogin() { RefreshAll(); }

// A list that is held is not fetched again; GetData then only works out the own row anew,
// including whether WeChat is available.
void ChallengeRankPanel::RefreshAll() {
  GetData();
  RefreshScrollView();
}

// Hidden, not destroyed: the kept lists and their clocks live on the window. Back on the home screen the
// menu it came from opens again; over a level the menu waits for the way home.
void ChallengeRankPanel::OnClose() {
  node().SetActive(false);
  const Node* top = UIRoot::TopWindow();
  if (top && top->name == "Home") MenuPanel::ReShow();
}

void ChallengeRankPanel::Describe(Fields& fields) {
  fields.Part("itemTemplate1", itemTemplate1);
  fields.Part("itemTemplate2", itemTemplate2);
  fields.Part("scrollView1", scrollView1);
  fields.Part("scrollView2", scrollView2);
  fields.Part("content1", content1);
  fields.Part("content2", content2);
  fields.Part("selfItem1", selfItem1);
  fields.Part("selfItem2", selfItem2);
  fields.Part("csMe", csMe);
  fields.Part("tabFlower", tabFlower);
  fields.Part("tabDaily", tabDaily);
  fields.Part("labelNoContent", labelNoContent);
  fields.Part("frame", frame);
  fields.Action("OnWxLoginClick", this, &ChallengeRankPanel::OnWxLoginClick);
  fields.Action("OnClose", this, &ChallengeRankPanel::OnClose);
}

}  // namespace game
