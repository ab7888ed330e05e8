/*
 * Drives the duel window from the count request before it opens to the return home. One state,
 * chosen from the player's level, the plays left and the videos left, decides which groups are
 * visible, and RefreshState applies it. The start and again buttons share `busy_` and both end in
 * StartRun, which asks the server for the poems before it shows the game page. When a run is quit
 * or finished, an event leads back to Refresh, which chooses the state anew.
 */
#include "modes/poem/panel/poem_layer.h"

#include "config/config_mgr.h"
#include "data/init_mark.h"
#include "data/local_setting.h"
#include "data/player_data.h"
#include "engine/core/scoped_flag.h"
#include "engine/scene/fields.h"
#include "framework/events/game_global.h"
#include "framework/sound/sound_effect_manager.h"
#include "framework/time/time_util.h"
#include "framework/util/common_utils.h"
#include "framework/windows/ui_manager.h"
#include "home/energy/energy_bar.h"
#include "home/home.h"
#include "home/menu/menu_panel.h"
#include "modes/poem/flow/poem_group_game.h"
#include "modes/poem/opponent/poem_group_role.h"
#include "modes/poem/state/poem_data.h"
#include "platform_bridge/ads/video_manager.h"
#include "ui_toolkit/buttons/only_one_click_button.h"
#include "ui_toolkit/panels/on_show_ani.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {
namespace {

using poem::PoemLayerState;

constexpr char kOffline[] = "无法连接，请检查网络";
constexpr char kNoPlays[] = "今日次数已用完，明天再来吧~";
constexpr int kToastMs = 3000;
constexpr char kExtraPlayVideo[] = "poemAddTimes";
constexpr int kPoemMode = 3;

const ConfPoemFight& Tuning() { return ConfigMgr::Instance().GetOnlineConf().poemFight; }
int& GameLeft() { return PoemAutoGenerator::Instance().GameLeft; }

// The play bought for a video is counted even if the window is closed while the server answers.
Task<bool> BuyExtraPlay() {
  // The video, the server's count and the local counters follow in this order. A failure at either
  // of the first two steps returns false with both local counters untouched.
  if (!co_await VideoManager::playRewardVideo(kExtraPlayVideo, true)) co_return false;
  if (!co_await CommonUtils::AddModCount(kPoemMode)) co_return false;
  ++GameLeft();
  PoemLayer::SubLeftAdTime();
  co_return true;
}

}  // namespace

REGISTER_COMPONENT(PoemLayer);

// The count is fetched before the window opens because ReqCount writes GameLeft, from which the
// first Refresh chooses the page. When it fails, the window does not open and the player sees the
// reason in a toast.
Task<> PoemLayer::Show() {
  if (CommonUtils::CheckNoNetwork(true)) co_return;
  if (const std::string failure = co_await poem::C2S::ReqCount(); !failure.empty()) {
    CommonUtils::ShowToast(failure, kToastMs);
    co_return;
  }
  co_await UIManager::ShowUI(UIPATH);
}

void PoemLayer::OnStart() {
  btnStart->onClick.Add(this, [this] { OnBtnStartClick(); });
  btnHome->onClick.Add(this, [this] { OnBtnHomeClick(); });
  btnAgain->onClick.Add(this, [this] { OnBtnAgainClick(); });
  btnPreviewReward->onClick.Add(this, [this] { OnBtnPreviewRewardClick(); });
  Events().OnPoemQuitLevel.Add(this, &PoemLayer::OnEndGame);
  Events().OnPoemFinishAll.Add(this, &PoemLayer::OnEndGame);
}

// The event subscriptions name this object, so they must go with it. A button reference may
// already be empty by then, hence the test before each removal.
void PoemLayer::OnDestroy() {
  for (const auto& button : {btnStart, btnHome, btnAgain, btnPreviewReward}) {
    if (button) button->onClick.RemoveAll(this);
  }
  Events().OnPoemQuitLevel.RemoveAll(this);
  Events().OnPoemFinishAll.RemoveAll(this);
  SoundEffectManager::instance().PlaySoundEffect_Loop("bg_main", 1);
}

Task<> PoemLayer::OnShowAsync(std::any /*args*/) {
  // The duel is played in quiet: only its own sounds, until home music starts again when it closes.
  SoundEffectManager::instance().StopSoundEffect_Loop();
  Refresh();
  LocalSetting& local = LocalSetting::Instance();
  const int64_t now = TimeUtil::ServerTime();
  // The reward preview opens by itself at the first showing of a server day. The old time has to
  // be compared before the new one is stored, or the two would always fall on the same day.
  if (!TimeUtil::IsSameDay(local.lastPoemNotifyTime(), now)) OnBtnPreviewRewardClick();
  local.set_lastPoemNotifyTime(now);
  co_return;
}

int PoemLayer::GetLeftAdTime() {
  // The configured number is the starting value handed to the daily counter. The counter is kept
  // as text, so the number is turned into a string here and parsed back on the way out.
  const std::string initial = std::to_string(ConfigMgr::Instance().GetOnlineConf().maxActivityTimesByAd);
  return poem::ParseLeftAdTimes(CommonUtils::GetDailyPrefs(PoemData::kLeftAdTimesKey, initial));
}

void PoemLayer::SubLeftAdTime() {
  CommonUtils::SetDailyPrefs(PoemData::kLeftAdTimesKey, std::to_string(GetLeftAdTime() - 1));
}

PoemLayerState PoemLayer::ChosenState() {
  return poem::ChooseState({.playerLevel = PlayerData::Instance().level,
                            .startLevel = Tuning().startLevel,
                            .gameLeft = GameLeft(),
                            .leftAdTimes = GetLeftAdTime()});
}

void PoemLayer::Refresh() { RefreshState(ChosenState()); }

// A refused start may still have spent a play. The page stays as it is, and its opponent aboard, unless the
// plays left now call for another page.
void PoemLayer::ShowRefusedStart() {
  const PoemLayerState state = ChosenState();
  // Going through RefreshState would hide the page and play the opponent's entrance again, so a
  // home page that stays only gets its number rewritten. If the refused start used the last play
  // and a video is left, the state is HomeOnlyAd and the page does change.
  if (state == PoemLayerState::Home && shown_ == PoemLayerState::Home) {
    labelLeftTimes->SetText(poem::LeftTimesText(GameLeft()));
  } else {
    RefreshState(state);
  }
}

void PoemLayer::RefreshState(PoemLayerState state) {
  shown_ = state;
  // Every group is switched off first, so each case below names only what it shows and nothing of
  // the previous page can remain.
  for (Node* group : {groupHead.get(), groupStart.get(), groupClose.get(), &groupGame->node()})
    group->SetActive(false);
  switch (state) {
    case PoemLayerState::Home:
      groupHead->SetActive(true);
      groupStart->SetActive(true);
      labelLeftTimes->SetText(poem::LeftTimesText(GameLeft()));
      // The entrance is not awaited, so the start sound does not wait for its end.
      PlayBeginAni();
      SoundEffectManager::instance().PlaySoundEffect("judgeWord_start", 1);
      break;
    case PoemLayerState::Game: groupGame->node().SetActive(true); break;
    case PoemLayerState::HomeOnlyAd:
    case PoemLayerState::End:
      groupHead->SetActive(true);
      groupClose->SetActive(true);
      labelClose->SetText(poem::kRestText);
      // HomeOnlyAd and End share one page and one text; only the button for another play tells
      // them apart.
      btnAgain->node().SetActive(state == PoemLayerState::HomeOnlyAd);
      break;
    case PoemLayerState::Locked:
      groupHead->SetActive(true);
      groupClose->SetActive(true);
      labelClose->SetText(poem::LockedText(Tuning().startLevel));
      btnAgain->node().SetActive(false);
      break;
  }
}

Task<> PoemLayer::PlayBeginAni() {
  // The start group stays hidden until the opponent's entrance is over, so the start button cannot
  // be tapped during it.
  groupStart->SetActive(false);
  co_await groupRole->PlayBeginAni();
  groupStart->SetActive(true);
  co_await startAni->PlayOnShowAnimation();
}

// A second tap while the server is asked would spend a second play.
Task<> PoemLayer::OnBtnStartClick() {
  if (busy_) co_return;
  // The flag lives in the coroutine's frame and so covers the whole of StartRun, including its
  // waits, whichever way that returns.
  const ScopedFlag busy(busy_);
  co_await StartRun();
}

// Does not look at `busy_`: both callers already hold it. For the same reason OnBtnAgainClick
// calls this directly, since OnBtnStartClick would return at once.
Task<> PoemLayer::StartRun() {
  if (!InitMark::Instance().hasNetwork) {
    CommonUtils::ShowToast(kOffline, kToastMs);
    co_return;
  }
  // Refuses only when both counters are used up. With no plays but one video left, the request
  // still goes out and the server decides.
  if (GameLeft() <= 0 && GetLeftAdTime() <= 0) {
    CommonUtils::ShowToast(kNoPlays, kToastMs);
    co_return;
  }
  // The game page is shown only once the poems are there; until then the current page stays
  // visible behind the request.
  if (!co_await groupGame->RequestData()) {
    ShowRefusedStart();
    co_return;
  }
  RefreshState(PoemLayerState::Game);
  groupGame->StartGame(false);
}

Task<> PoemLayer::OnBtnAgainClick() {
  if (busy_) co_return;
  const ScopedFlag busy(busy_);
  if (!co_await BuyExtraPlay()) co_return;
  // The bought play starts without passing through the home page: the closing group goes, the new
  // opponent enters, and the run begins.
  groupClose->SetActive(false);
  co_await groupRole->PlayBeginAni();
  co_await StartRun();
}

void PoemLayer::OnBtnHomeClick() {
  // After Destroy the rest of this method works only on other objects and touches no member of
  // this window. Home may be absent, so it is tested before its parts are shown again.
  node().Destroy();
  if (Home* home = Home::instance().get()) {
    home->roleBase->SetActive(true);
    home->energyBar->node().SetActive(true);
    home->idLabel->node().SetActive(true);
  }
  ConfigMgr::Instance().SyncOnline();
  MenuPanel::ReShow();
}

void PoemLayer::OnBtnPreviewRewardClick() { PoemGroupGame::ShowRewardPreview(); }

void PoemLayer::OnEndGame() { Refresh(); }

void PoemLayer::Describe(Fields& fields) {
  fields.Part("btnHome", btnHome);
  fields.Part("btnStart", btnStart);
  fields.Part("btnAgain", btnAgain);
  fields.Part("btnPreviewReward", btnPreviewReward);
  fields.Part("groupRole", groupRole);
  fields.Part("groupHead", groupHead);
  fields.Part("groupStart", groupStart);
  fields.Part("startAni", startAni);
  fields.Part("groupClose", groupClose);
  fields.Part("labelLeftTimes", labelLeftTimes);
  fields.Part("labelClose", labelClose);
  fields.Part("groupGame", groupGame);
}

}  // namespace game
