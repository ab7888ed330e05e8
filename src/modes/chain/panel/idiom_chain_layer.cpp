/*
 * Runs the idiom chain's window from its opening to its end. Show counts the day's plays before
 * the window opens, so the first RefreshLayer already has a number for ChoosePage to judge.
 * RefreshState applies a page by switching the window's areas on and off; the run's page is
 * entered from OnBtnStartGameClick, once the server has granted a play. OnCreate hands the run its
 * views as callbacks and starts loading the generator's tables. The events for quitting a run and
 * for finishing all levels bring RefreshLayer back to choose again.
 */
#include "modes/chain/panel/idiom_chain_layer.h"

#include <fmt/format.h>

#include <string>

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
#include "home/home.h"
#include "home/menu/menu_panel.h"
#include "modes/chain/game/idiom_chain_game.h"
#include "modes/chain/generator/idiom_chain_generator.h"
#include "modes/chain/panel/close_confirm.h"
#include "modes/chain/state/idiom_chain_data.h"
#include "modes/chain/timeover/time_over_tip.h"
#include "modes/chain/views/answer_item.h"
#include "modes/chain/views/group_labels.h"
#include "modes/chain/views/group_picture.h"
#include "modes/chain/views/group_question.h"
#include "platform_bridge/ads/video_manager.h"
#include "rewards/preview/preview_reward.h"
#include "ui_toolkit/buttons/only_one_click_button.h"
#include "ui_toolkit/panels/on_show_ani.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {
namespace {

constexpr int kToastMs = 3000;

const ConfLong& Tuning() { return ConfigMgr::Instance().GetOnlineConf().loong; }

// A finished task, given when a view is gone, so that the run can await the callback either way.
Task<> Done() { co_return; }

// Not a flow of the window: a video watched before the player leaves still buys its play, and is counted.
Task<bool> BuyPlay() {
  // The order decides what a failure costs: if the video or the report answers false, the day's
  // video allowance stays untouched, since it is lowered last.
  if (!co_await VideoManager::playRewardVideo(IdiomChainLayer::kAddTimesVideo, true)) co_return false;
  if (!co_await CommonUtils::AddModCount(IdiomChainLayer::kChainMode)) co_return false;
  IdiomChainLayer::SubLeftAdTime();
  co_return true;
}

}  // namespace

REGISTER_COMPONENT(IdiomChainLayer);

Task<> IdiomChainLayer::Show() {
  if (!InitMark::Instance().hasNetwork) {
    CommonUtils::ShowToast(kOffline, kToastMs);
    co_return;
  }
  // A failed count leaves no plays, so the window opens on its closed page, from which a video still helps.
  if (const std::string failure = co_await IdiomChainData::Instance().ReqSync(); !failure.empty())
    CommonUtils::ShowToast(failure, kToastMs);
  // The count is awaited first because the window picks its page from timesLeft as soon as it
  // shows.
  co_await UIManager::ShowUI(UIPATH);
}

void IdiomChainLayer::OnCreate() {
  // Looked up by name, since Describe binds no part for it; the closed page needs this label to
  // exist.
  labelClose = Ref(groupClose->FindDescendant("labelClose")->Require<TextEx>());
  btnQuit->onClick.Add(this, &IdiomChainLayer::OnBtnQuitClick);
  // OnBtnStartGameClick returns a task; the lambda drops it, as a click has nobody to wait for it.
  // Registered under this, it goes with RemoveAll(this) like the other handlers.
  btnStartGame->onClick.Add(this, [this] { OnBtnStartGameClick(); });
  btnPreviewReward1->onClick.Add(this, &IdiomChainLayer::OnBtnPreviewRewardClick);
  btnPreviewReward2->onClick.Add(this, &IdiomChainLayer::OnBtnPreviewRewardClick);
  btnAgain->onClick.Add(this, [this] { OnBtnAgainClick(); });
  Events().OnIdiomChainQuit.Add(this, &IdiomChainLayer::RefreshLayer);
  Events().OnIdiomChainFinishAllLevel.Add(this, &IdiomChainLayer::RefreshLayer);
  ConnectGame();
  // Not awaited, so the window comes up while the word tables are still being built.
  Init();
}

void IdiomChainLayer::ConnectGame() {
  IdiomChainGame* run = game();
  if (!run) return;
  // The run lives in this window, so the views outlive every call; the handles only guard a late one.
  IdiomChainGameViews& views = run->views;
  views.setUpQuestion = [row = groupQuestion](bool isStart) {
    if (row) row->SetUpQuestion(isStart);
  };
  views.unSetUpQuestion = [row = groupQuestion] {
    if (row) row->UnSetUpQuestion();
  };
  // The lambda is no coroutine: it passes on the row's own task, so nothing of its captures is
  // needed once it returns.
  views.playEnterNextLevelAni = [row = groupQuestion]() -> Task<> {
    return row ? row->PlayEnterNextLevelAni() : Done();
  };
  views.setUpAnswer = [grid = groupAnswer] {
    if (grid) grid->SetUpAnswer();
  };
  views.unSetUpAnswer = [grid = groupAnswer] {
    if (grid) grid->UnSetUpAnswer();
  };
  views.refreshLevel = [counter = groupLevel] {
    if (counter) counter->RefreshLevel();
  };
  const Ref<IdiomChainGroupTime> clock(groupGame->GetInChildren<IdiomChainGroupTime>(Among::All));
  views.showTimeLeft = [clock](int seconds) {
    if (clock) clock->ShowTimeLeft(seconds);
  };
  // Starts the scroll and answers a finished task, so a run awaiting this goes on at once; the
  // other scroll callbacks pass on the animation's task.
  views.playStartLevelAni = [scroll = groupPicture]() -> Task<> {
    if (scroll) scroll->PlayStartLevelAni();
    return Done();
  };
  views.playFinishOneLevelAni = [scroll = groupPicture]() -> Task<> {
    return scroll ? scroll->PlayFinishOneLevelAni() : Done();
  };
  views.playFinishAllLevel = [scroll = groupPicture]() -> Task<> {
    return scroll ? scroll->PlayFinishAllLevel() : Done();
  };
  views.playEndAni = [scroll = groupPicture]() -> Task<> { return scroll ? scroll->PlayEndAni() : Done(); };
  // Switches the overlays off at once, without the closing animation that Hide would play.
  views.hideOverlays = [quit = groupQuit, over = groupTimeOver] {
    if (quit) quit->node().SetActive(false);
    if (over) over->node().SetActive(false);
  };
  views.showQuit = [quit = groupQuit] {
    if (quit) quit->Show();
  };
  views.showTimeOver = [over = groupTimeOver] {
    if (over) over->Show();
  };
}

void IdiomChainLayer::OnDestroy() {
  for (const Ref<OnlyOneClickButton>& button :
       {btnQuit, btnStartGame, btnPreviewReward1, btnPreviewReward2, btnAgain}) {
    if (button) button->onClick.RemoveAll(this);
  }
  Events().OnIdiomChainQuit.RemoveAll(this);
  Events().OnIdiomChainFinishAllLevel.RemoveAll(this);
  // On the way out of the game as a whole there is no home screen to hand back to.
  if (quitting_) return;
  // A table build still running from Init is overtaken by this drop and is not adopted.
  IdiomChainGenerator::Instance().DestoryGenerator();
  if (const Ref<Home>& home = Home::instance()) home->RefreshAll();
  SoundEffectManager::instance().PlaySoundEffect_Loop("bg_main", 1);
}

Task<> IdiomChainLayer::Init() {
  IdiomChainGenerator& generator = IdiomChainGenerator::Instance();
  if (!generator.isInited) co_await generator.InitGenerator();
}

Task<> IdiomChainLayer::OnShowAsync(std::any /*args*/) {
  // The old loop is stopped first, as RefreshLayer may start the home page's own; on the locked
  // and closed pages no new one begins.
  SoundEffectManager::instance().StopSoundEffect_Loop();
  RefreshLayer();
  co_return;
}

IdiomChainGame* IdiomChainLayer::game() const { return groupGame->Get<IdiomChainGame>(); }

void IdiomChainLayer::RefreshLayer() {
  // ChoosePage never answers InGame, so a refresh during a run leaves the run's page.
  const IdiomChainLayerState next =
      ChoosePage(Tuning().startLevel, PlayerData::Instance().level, IdiomChainData::Instance().timesLeft);
  RefreshState(next);
  if (next == IdiomChainLayerState::GameHome) PlayBeginAni();
}

void IdiomChainLayer::RefreshState(IdiomChainLayerState state) {
  using S = IdiomChainLayerState;
  page_ = state;
  // One area serves both the closed and the locked page, so each case below rewrites its title,
  // text and button.
  groupClose->SetActive(state == S::EndAll || state == S::Locked);
  groupHead->SetActive(state != S::InGame);
  groupStart->SetActive(state == S::GameHome);
  groupGame->SetActive(state == S::InGame);
  switch (state) {
    case S::GameHome:
      labelLeftTimes->SetText(
          fmt::format("（今日还有 {} 次挑战机会）", IdiomChainData::Instance().timesLeft));
      SoundEffectManager::instance().PlaySoundEffect_Loop("bg_game", 1);
      break;
    case S::EndAll:
      SetCloseTitle("明日再战");
      labelClose->SetText("休息一下\n明天再来吧～");
      // The video button shows only while the day's allowance lasts: with 1 left it is on, with 0
      // off.
      btnAgain->node().SetActive(GetLeftAdTime() > 0);
      break;
    case S::Locked:
      SetCloseTitle("尚未解锁");
      // With startLevel 10 the text names level 10, and ChoosePage opens the mode from level 11.
      labelClose->SetText(
          fmt::format("完成第 <size=54><color=#66cc66>{}</color></size> 关后解锁", Tuning().startLevel));
      // A bought play would not open the lock, so no video is offered here.
      btnAgain->node().SetActive(false);
      break;
    case S::InGame:
    case S::Default: break;
  }
}

void IdiomChainLayer::SetCloseTitle(std::string title) {
  if (Node* plaque = groupClose->FindDescendant("labelTitle")) {
    if (auto* label = plaque->Get<TextEx>()) label->SetText(std::move(title));
  }
}

Task<> IdiomChainLayer::PlayBeginAni() {
  groupPicture->node().SetActive(true);
  // RefreshState has just shown the start area; it stays hidden until the begin animation ends.
  groupStart->SetActive(false);
  co_await groupPicture->PlayBeginAni();
  // A start granted meanwhile has moved on to the run.
  if (page_ != IdiomChainLayerState::GameHome) co_return;
  groupStart->SetActive(true);
  if (auto* pop = groupStart->Get<OnShowAni>()) pop->PlayOnShowAnimation();
  LocalSetting& local = LocalSetting::Instance();
  const int64_t now = TimeUtil::ServerTime();
  // The reward preview comes up by itself on the first home page of a server day; the time is
  // stored on each pass, so later ones that day skip it.
  if (!TimeUtil::IsSameDay(now, local.lastIdiomNotifyTime())) OnBtnPreviewRewardClick();
  local.set_lastIdiomNotifyTime(now);
}

Task<> IdiomChainLayer::OnBtnStartGameClick() {
  if (isReqStart) co_return;
  IdiomChainGame* run = game();
  if (!run) co_return;
  bool accepted = false;
  {
    // The flag ends with this block, so it is down again before the run starts and also after a
    // refusal.
    const ScopedFlag requesting(isReqStart);
    accepted = co_await run->ReqStart();
  }
  if (!accepted) co_return;
  // The game area wakes first, so that the run has registered itself when it starts.
  RefreshState(IdiomChainLayerState::InGame);
  run->StartGame();
}

Task<> IdiomChainLayer::OnBtnAgainClick() {
  // The video, the report and the start that follows make one purchase; taps meanwhile are dropped.
  if (buyingPlay_ || isReqStart || GetLeftAdTime() <= 0) co_return;
  const ScopedFlag buying(buyingPlay_);
  if (!co_await BuyPlay()) co_return;
  // The scroll takes the closed page's place while page_ stays as it was; the start then moves it
  // on to InGame once granted.
  groupPicture->node().SetActive(true);
  groupClose->SetActive(false);
  co_await groupPicture->PlayBeginAni();
  co_await OnBtnStartGameClick();
}

void IdiomChainLayer::OnBtnPreviewRewardClick() {
  const ConfLong& tuning = Tuning();
  PreviewReward::Show({
      {RewardType::MustGet, ItemNode::ParseOneItem(ItemType::Energy, tuning.baseReward)},
      {RewardType::MustGet, ItemNode::ParseOneItem(ItemType::Diamond, tuning.diamondReward)},
      {RewardType::MayGet, ItemNode::ParseOneItem(ItemType::IdiomWord, 0)},
  });
}

int IdiomChainLayer::GetLeftAdTime() {
  // The default is the limit from the online configuration: with a limit of 3 and nothing stored
  // today, this answers 3.
  const std::string initial = std::to_string(ConfigMgr::Instance().GetOnlineConf().maxActivityTimesByAd);
  const std::string stored = CommonUtils::GetDailyPrefs(IdiomChainData::kLeftAdTimesKey, initial);
  try {
    return std::stoi(stored);
  } catch (const std::exception&) {
    // A damaged preference gives the day's allowance rather than locking the video out.
    return std::stoi(initial);
  }
}

void IdiomChainLayer::SubLeftAdTime() {
  // Reads and writes through the same key, so 3 becomes 2. The check for more than 0 is made in
  // OnBtnAgainClick, before the video.
  CommonUtils::SetDailyPrefs(IdiomChainData::kLeftAdTimesKey, std::to_string(GetLeftAdTime() - 1));
}

void IdiomChainLayer::OnBtnQuitClick() {
  // Whatever is still on its way (a count, a start, a video, the scroll) ends with the window.
  IdiomChainData::Dispose();
  node().Destroy();
  MenuPanel::ReShow();
}

void IdiomChainLayer::Describe(Fields& fields) {
  fields.Part("labelLeftTimes", labelLeftTimes);
  fields.Part("btnQuit", btnQuit);
  fields.Part("btnStartGame", btnStartGame);
  fields.Part("btnPreviewReward1", btnPreviewReward1);
  fields.Part("btnPreviewReward2", btnPreviewReward2);
  fields.Part("btnAgain", btnAgain);
  fields.Part("groupPicture", groupPicture);
  fields.Part("groupClose", groupClose);
  fields.Part("groupHead", groupHead);
  fields.Part("groupStart", groupStart);
  fields.Part("groupGame", groupGame);
  fields.Part("groupQuestion", groupQuestion);
  fields.Part("groupAnswer", groupAnswer);
  fields.Part("groupLevel", groupLevel);
  fields.Part("groupQuit", groupQuit);
  fields.Part("groupTimeOver", groupTimeOver);
}

}  // namespace game
