/*
 * Drives a run as a chain of coroutines. ReqStart gets a play and StartGame slides the board in;
 * EnterNextGame then sets up each level from the generator's idioms. A pick goes through Answer
 * into the level data, whose change event comes back to OnQuestionStateChange, and a right row
 * leads on to FinishCurLevel and then to the next level or FinishAllLevels. The flows share three
 * counters that Busy scopes raise and lower: performing_ turns input away, changingLevel_ holds
 * back the quit, restart and time-over flows, and starting_ stops a second start request.
 */
#include "modes/chain/game/idiom_chain_game.h"

#include <algorithm>
#include <memory>

#include "config/config_mgr.h"
#include "data/init_mark.h"
#include "data/player_data.h"
#include "engine/animation/tweens.h"
#include "engine/core/log.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "engine/task/wait.h"
#include "framework/events/game_global.h"
#include "framework/sound/sound_effect_manager.h"
#include "framework/time/time_util.h"
#include "framework/time/timer_tool.h"
#include "framework/util/common_utils.h"
#include "framework/windows/ui_manager.h"
#include "modes/chain/generator/idiom_chain_generator.h"
#include "modes/chain/state/idiom_chain_data.h"
#include "net/requests/pastimes.h"
#include "platform_bridge/ads/video_manager.h"
#include "platform_bridge/analytics/track_util.h"
#include "rewards/collection/scratch/chip_receive_layer.h"
#include "rewards/popup/item_receive_layer.h"
#include "ui_toolkit/buttons/only_one_click_button.h"
#include "ui_toolkit/tween/tween_ext.h"

namespace game {
namespace {

constexpr float kSlideSeconds = 0.5f;
// The board rests at y 0. A start puts it here before sliding it in, and a quit slides it back
// here.
constexpr float kSlideOutY = -600;
constexpr double kRewardPollSeconds = 0.02;
constexpr int kToastMilliseconds = 3000;

// Refers to the game that OnCreate registered last, which is how the static Instance and
// IsPerforming reach it.
struct LiveGame {
  Ref<IdiomChainGame> game;
};

Ref<IdiomChainGame>& Live() { return Singleton<LiveGame>().game; }

IdiomChainData& Data() { return IdiomChainData::Instance(); }
const ConfLong& Tuning() { return ConfigMgr::Instance().GetOnlineConf().loong; }

// An animation the panel did not give counts as done.
Task<> Play(std::function<Task<>()> animation) {
  if (animation) co_await animation();
}

void Run(const std::function<void()>& step) {
  if (step) step();
}

ItemReceiveData RewardEntry(ItemType type, int count) {
  return {.node = ItemNode::ParseOneItem(type, count), .showDouble = true};
}

}  // namespace

// Counts a flow under way while it lives; a flow unwound with its window counts no longer.
class IdiomChainGame::Busy {
 public:
  // The counter is a pointer to member, so one guard serves all three. They count instead of being
  // flags because scopes nest: FinishCurLevel raises performing_ to 1, EnterNextGame to 2, and the
  // inner scope's end brings it back to 1, so input stays blocked until the outer flow ends.
  Busy(IdiomChainGame& game, int IdiomChainGame::* counter) : game_(game), counter_(counter) {
    ++(game.*counter_);
  }
  // A suspended flow can be unwound after its game is gone, so the decrement goes through the Ref
  // and is skipped when that is null.
  ~Busy() {
    if (IdiomChainGame* game = game_.get()) --(game->*counter_);
  }
  // A copy would lower the counter twice for a single increment.
  Busy(const Busy&) = delete;
  Busy& operator=(const Busy&) = delete;

 private:
  Ref<IdiomChainGame> game_;
  int IdiomChainGame::* counter_;
};

REGISTER_COMPONENT(IdiomChainGame);

IdiomChainGame* IdiomChainGame::Instance() { return Live().get(); }

bool IdiomChainGame::IsPerforming() {
  const IdiomChainGame* game = Instance();
  return game && game->isPerforming();
}

void IdiomChainGame::Describe(Fields& fields) {
  fields.Part("timer", timer);
  fields.Part("btnReturn", btnReturn);
  fields.Part("btnTip", btnTip);
  fields.Part("groupIdiom", groupIdiom);
}

// Each listener is added with `this` as its owner, and OnDestroy removes them by the same key, so
// the two lists must stay in step.
void IdiomChainGame::OnCreate() {
  Live() = this;
  if (btnReturn) btnReturn->onClick.Add(this, &IdiomChainGame::OnBtnReturnClick);
  if (btnTip) btnTip->onClick.Add(this, &IdiomChainGame::OnBtnTipClick);
  Events().OnIdiomChainQuestionStateChange.Add(this, &IdiomChainGame::OnQuestionStateChange);
  if (timer) timer->OnTimerComplete.Add(this, &IdiomChainGame::OnTimeOut);
}

void IdiomChainGame::OnDestroy() {
  if (btnReturn) btnReturn->onClick.RemoveAll(this);
  if (btnTip) btnTip->onClick.RemoveAll(this);
  Events().OnIdiomChainQuestionStateChange.RemoveAll(this);
  if (timer) timer->OnTimerComplete.RemoveAll(this);
  // Another game may have registered itself since; its entry must survive this one's end.
  if (Live() == this) Live() = nullptr;
}

void IdiomChainGame::StopTimer() {
  if (timer) timer->Stop(false);
}

float IdiomChainGame::Elapsed() const { return timer ? timer->GetCurTotalTime() : 0.0f; }

void IdiomChainGame::ResetViews() {
  Run(views.hideOverlays);
  Run(views.refreshLevel);
  Run(views.unSetUpQuestion);
  Run(views.unSetUpAnswer);
}

// The generator is looked at first, so that a start whose first level it could not make costs no play; a
// second tap while the server answers is turned away for the same reason.
Task<bool> IdiomChainGame::ReqStart() {
  if (starting_ > 0) co_return false;
  if (!InitMark::Instance().hasNetwork) {
    CommonUtils::ShowToast("无法连接，请检查网络", kToastMilliseconds);
    co_return false;
  }
  if (!IdiomChainGenerator::Instance().CanStartRun()) {
    CommonUtils::ShowToast("正在生成配置，请稍候再试~", kToastMilliseconds);
    co_return false;
  }
  bool granted = false;
  {
    // The scope closes as soon as the answer is in, so after a refusal the player can ask again.
    Busy starting(*this, &IdiomChainGame::starting_);
    granted = co_await Data().ReqStart();
  }
  if (!granted) CommonUtils::ShowToast("休息一下，明天再来吧~", kToastMilliseconds);
  co_return granted;
}

Task<> IdiomChainGame::StartGame() {
  TrackUtil::Track("long_start", {{"start_time", TimeUtil::ServerTime()}});
  // Held to the end of the coroutine, so picks and buttons stay dead through the slide and the
  // set-up of the first level.
  Busy busy(*this, &IdiomChainGame::performing_);
  inRun_ = true;
  Data().InitLevelData();
  // Characters used up by an earlier run would otherwise still rule out idioms in this one.
  IdiomChainGenerator::Instance().ClearUsedTile();
  ResetViews();
  // The label counts down only once the board is in; until then it shows this run's time, not the last one's.
  if (views.showTimeLeft) views.showTimeLeft(std::max(Tuning().duration, 0));
  // Not awaited: the picture's animation plays alongside the board's slide.
  Play(views.playStartLevelAni);
  if (groupIdiom) {
    groupIdiom->anchoredPosition = {0, kSlideOutY};
    co_await TweenExt::WaitForCompletionAsync(MoveYTo(*groupIdiom, 0, kSlideSeconds).SetEase(Ease::OutBack));
  }
  // Started after the slide, so that the animation costs the player no time.
  if (timer) timer->StartTimer(static_cast<float>(Tuning().duration));
  // With no last idiom to chain on, the generator opens with a random easy one.
  co_await EnterNextGame("", true);
  Events().OnGameAction.Raise();
}

Task<> IdiomChainGame::EnterNextGame(std::string lastIdiom, bool isStart) {
  // curLevel is the level finished last, so after level 3 this asks for level 4, chained on the
  // idiom just completed.
  const IdiomChainLevelConf conf =
      IdiomChainGenerator::Instance().GenerateLevelConf(Data().curLevel + 1, lastIdiom);
  // The generator comes back empty when nothing chains on and its easy list has no idiom to fall
  // back on. The run then ends as a quit, without reward.
  if (conf.idiomRight.empty()) {
    LogError("idiomchain: the word lists gave no idiom for level {}", Data().curLevel + 1);
    Quit();
    co_return;
  }
  Busy busy(*this, &IdiomChainGame::performing_);
  // Raised before the new level's data is in place. An Answer that noted serial 3 and finished the
  // level then finds 4 when its setter returns, and leaves the new level alone.
  ++levelSerial_;
  Data().StartLevel(conf);
  if (views.setUpQuestion) views.setUpQuestion(isStart);
  if (!isStart) co_await Play(views.playEnterNextLevelAni);
  // The candidates follow the row's animation, so on a later level they change only once the new
  // row is in.
  Run(views.setUpAnswer);
}

// Slot and candidate point at each other, and both links must be changed together. The action
// event is raised before the checks, so a refused pick raises it too.
void IdiomChainGame::Answer(IdiomChainAnswerItemData& answerItemData, bool isByTip) {
  Events().OnGameAction.Raise();
  if (isPerforming() || !inRun_ || !Data().levelData) return;
  IdiomChainLevelData& level = *Data().levelData;
  IdiomChainQuestionItemData& selected = level.curSelectedData();
  // The candidate already in the slot is released first; it would otherwise still count as placed
  // and could not be found free by a hint.
  if (IdiomChainAnswerItemData* before = selected.answerData()) before->setQuestionItemData(nullptr);
  // Set before the setter, which may judge the row and finish the level before it returns. The
  // mark also makes UnAnswer leave the slot alone.
  selected.isTipSet = isByTip;
  const int serial = levelSerial_;
  const Ref<IdiomChainAnswerItemData> candidate = &answerItemData;
  selected.setAnswerData(&answerItemData);
  // A right row finishes the level inside that setter; should the next level be set up already, this pick
  // belongs to a level that is gone.
  if (serial != levelSerial_ || !candidate) return;
  answerItemData.setQuestionItemData(&selected);
  SetNextQuestionItemData();
}

// Looks round the row once, beginning after the selected slot: with four slots and slot 2 selected
// it tries 3, 0 and 1. The start tile and filled slots are passed over, and when no slot is open
// the selection stays where it is.
void IdiomChainGame::SetNextQuestionItemData() {
  IdiomChainLevelData& level = *Data().levelData;
  const int from = level.curSelectedData().index;
  for (int i = 1; i < IdiomChainConstVal::SLOT_COUNT; ++i) {
    IdiomChainQuestionItemData& slot = level.slot((from + i) % IdiomChainConstVal::SLOT_COUNT);
    if (!slot.isStartTile() && !slot.answerData()) {
      level.setCurSelectedData(slot);
      return;
    }
  }
}

// The given start character and characters placed by a hint cannot be taken out. For an empty slot
// this does nothing.
void IdiomChainGame::UnAnswer(IdiomChainQuestionItemData& questionItemData) {
  if (isPerforming() || !inRun_ || questionItemData.isStartTile() || questionItemData.isTipSet) return;
  if (IdiomChainAnswerItemData* candidate = questionItemData.answerData()) {
    candidate->setQuestionItemData(nullptr);
    questionItemData.setAnswerData(nullptr);
  }
}

void IdiomChainGame::OnBtnTipClick() {
  if (!isPerforming()) TryUseTip();
}

Task<> IdiomChainGame::TryUseTip() {
  Events().OnGameAction.Raise();
  if (isPerforming() || !inRun_ || !Data().levelData) co_return;
  TrackUtil::Track("use_tip", {{"isAd", !PlayerData::Instance().CanUseTips()},
                               {"tipLeft", PlayerData::Instance().tipCnt}});
  if (Data().leftTip() > 0) {
    Data().UseTip();
  } else {
    // The countdown stands still during the video and goes on afterwards whether or not it was
    // watched to the end; an unwatched one gives no hint.
    if (timer) timer->Pause();
    const bool watched = co_await VideoManager::playRewardVideo("tipLong", true);
    if (timer) timer->Continue();
    if (!watched) co_return;
  }
  ApplyTip();
}

// Hints lead to the first accepted idiom: the first clears the player's entries and hides the candidates it
// does not need, each later one places the selected slot's character.
void IdiomChainGame::ApplyTip() {
  IdiomChainLevelData& level = *Data().levelData;
  if (level.listIdiomRight.empty()) return;
  const std::vector<std::string> wanted = IdiomChainCharacters(level.listIdiomRight.front());
  // UnAnswer passes over the start tile and slots filled by earlier hints, so this clears just
  // what the player entered.
  for (const auto& slot : level.questionItems) UnAnswer(*slot);
  // No counter is kept for hints: a hidden candidate is the sign that the first one has been
  // given.
  const bool firstHint =
      std::ranges::none_of(level.answerItems, [](const auto& candidate) { return candidate->isShield(); });
  if (firstHint) {
    std::vector<std::string> needed;
    // Position 0 is the start tile, so the characters needed begin at 1. Each match is struck off
    // the list below: if B, C and B are needed, two B candidates stay and a third is hidden.
    for (size_t p = 1; p < wanted.size() && p < IdiomChainConstVal::SLOT_COUNT; ++p)
      needed.push_back(wanted[p]);
    for (const auto& candidate : level.answerItems) {
      const auto found = std::ranges::find(needed, candidate->tile);
      if (found != needed.end())
        needed.erase(found);
      else
        candidate->setIsShield(true);
    }
    return;
  }
  const auto at = static_cast<size_t>(level.curSelectedData().index);
  if (at >= wanted.size()) return;
  // A candidate with the right character may already sit in a slot that a hint filled, so only one
  // without a slot will do.
  const auto free = std::ranges::find_if(level.answerItems, [&](const auto& candidate) {
    return !candidate->questionItemData() && candidate->tile == wanted[at];
  });
  if (free != level.answerItems.end()) Answer(**free, true);
}

// Runs on each slot change but judges full rows only. A wrong row just sounds the error and stays,
// so the player can take characters out and try again.
void IdiomChainGame::OnQuestionStateChange() {
  const auto& level = Data().levelData;
  if (!level || !level->isFillAll) return;
  if (level->isAllRight) {
    SoundEffectManager::instance().PlaySoundEffect("right");
    FinishCurLevel();
  } else {
    SoundEffectManager::instance().PlaySoundEffect("error");
  }
}

void IdiomChainGame::EndCurLevel() { Data().FinishCurLevel(); }

Task<> IdiomChainGame::FinishCurLevel() {
  // Covers the set-up of the next level as well, so a quit, restart or time-over offer waits until
  // that level stands.
  Busy changing(*this, &IdiomChainGame::changingLevel_);
  // Read before the level is closed, because the next level has to begin from this idiom's last
  // character.
  const std::string lastIdiom = Data().levelData->GetCurAnswer();
  EndCurLevel();
  Run(views.refreshLevel);
  Busy busy(*this, &IdiomChainGame::performing_);
  // The eighth right row wins the run: no time-out may open over its animations.
  const bool last = Data().curLevel >= IdiomChainConstVal::MAX_LEVEL;
  if (last) StopTimer();
  co_await Play(views.playFinishOneLevelAni);
  if (last) {
    // Not awaited, but it takes its own counts before the scopes here end, so neither counter
    // touches zero in between.
    FinishAllLevels();
    co_return;
  }
  co_await EnterNextGame(lastIdiom, false);
}

Task<> IdiomChainGame::FinishAllLevels() {
  Busy changing(*this, &IdiomChainGame::changingLevel_);
  TrackUtil::Track("long_end", {{"success", true}, {"duration", Elapsed()}});
  Busy busy(*this, &IdiomChainGame::performing_);
  StopTimer();
  co_await Play(views.playFinishAllLevel);
  // Cleared while changingLevel_ is still held, so a time-over that waited for the completion
  // finds the run ended and opens nothing.
  inRun_ = false;
  // A failed end request skips the reward popup, but the run is still closed and the views are
  // reset.
  if (co_await ReqEnd()) co_await GetReward();
  Data().InitLevelData();
  co_await Play(views.playEndAni);
  ResetViews();
  Events().OnIdiomChainFinishAllLevel.Raise();
}

Task<bool> IdiomChainGame::ReqEnd() {
  Requets::IdiomChainEnd end;
  end.uid = PlayerData::Instance().GetUidStr();
  end.slotID = Data().chipId;
  co_return co_await CommonUtils::CheckRequest(end, true, true, false) != nullptr;
}

// The server has paid by now; the popup shows the pay and reads the counters again when it closes. The chip
// card opens after it and outlives the panel.
Task<> IdiomChainGame::GetReward() {
  const int chip = Data().chipId;
  // Shared with the popup's callback, which may run after this coroutine has been unwound with its
  // window.
  auto waiting = std::make_shared<bool>(true);
  ItemReceiveLayer::Show({RewardEntry(ItemType::Energy, Tuning().baseReward),
                          RewardEntry(ItemType::Diamond, Tuning().diamondReward)},
                         {0, 0}, [waiting, chip] {
                           *waiting = false;
                           // A chip index is story * 10 + position; anything else would show a blank card.
                           if (chip > 0) UIManager::ShowUI(ChipReceiveLayer::UIPATH, chip);
                         });
  co_await Until([waiting] { return !*waiting; }, kRewardPollSeconds);
}

// The player's way out: a quit asked for during a level change takes effect after it.
Task<> IdiomChainGame::QuitCurLevel() {
  co_await WaitForLevelChange();
  co_await Quit();
}

Task<> IdiomChainGame::Quit() {
  // The duration is read before the timer is stopped below.
  TrackUtil::Track("long_end", {{"success", false}, {"duration", Elapsed()}});
  Busy busy(*this, &IdiomChainGame::performing_);
  // Cleared ahead of the animations, so from here on picks, hints and a waiting time-over offer
  // count the run as over.
  inRun_ = false;
  StopTimer();
  if (Data().levelData) Data().levelData->ClearLevelData();
  ResetViews();
  // Runs alongside the slide out, which alone decides when the quit event is raised.
  Play(views.playEndAni);
  if (groupIdiom) {
    groupIdiom->anchoredPosition = {0, 0};
    co_await TweenExt::WaitForCompletionAsync(MoveYTo(*groupIdiom, kSlideOutY, kSlideSeconds));
  }
  Events().OnIdiomChainQuit.Raise();
}

// The level keeps judging until the new play is granted, so a refusal leaves it as it was under the offer.
Task<bool> IdiomChainGame::ReStartGame() {
  co_await WaitForLevelChange();
  if (!co_await ReqStart()) co_return false;
  StopTimer();
  if (Data().levelData) Data().levelData->ClearLevelData();
  Events().OnGameAction.Raise();
  // Not awaited, so the caller gets its true while the new run is still sliding in.
  StartGame();
  co_return true;
}

void IdiomChainGame::OnTimeOut() { ShowTimeOver(); }

// A countdown that ends during a level change opens the offer over the next level, not over the change.
Task<> IdiomChainGame::ShowTimeOver() {
  co_await WaitForLevelChange();
  // The run may have been completed or quit during the wait, and then there is no offer to make.
  if (inRun_) Run(views.showTimeOver);
}

Task<bool> IdiomChainGame::ExpendTime() {
  co_await WaitForLevelChange();
  bool watched = false;
  {
    // Blocks input for the length of the video only. If it is not watched, the countdown is not
    // restarted and the caller gets false.
    Busy busy(*this, &IdiomChainGame::performing_);
    watched = co_await VideoManager::playRewardVideo("timeLong", true);
  }
  if (!watched) co_return false;
  if (timer) timer->StartTimer(static_cast<float>(Tuning().duration));
  co_return true;
}

void IdiomChainGame::OnBtnReturnClick() {
  if (!isPerforming()) Run(views.showQuit);
}

Task<> IdiomChainGame::WaitForLevelChange() {
  if (isChangingLevel()) co_await Until([this] { return !isChangingLevel(); });
}

}  // namespace game
