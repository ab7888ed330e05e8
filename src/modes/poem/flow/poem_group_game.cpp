/*
 * Runs a poem duel from the start request to the reward. RequestData readies the run and StartGame
 * builds and shows the first level; a right line leads through PassLevel to the next level or to
 * the end, and a time-out to a box that continues or quits. PoemData holds the live level, which
 * the areas bind and the tile and tip calls change. isPerforming_ turns input away while sequences
 * play, and levelSerial_ tells code that waited for a video whether its level is still the one on
 * screen.
 */
#include "modes/poem/flow/poem_group_game.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "config/config_mgr.h"
#include "data/player_data.h"
#include "engine/core/scoped_flag.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "engine/task/wait.h"
#include "framework/dialogs/ok_layer.h"
#include "framework/events/game_global.h"
#include "framework/sound/sound_effect_manager.h"
#include "framework/time/timer_tool.h"
#include "framework/util/common_utils.h"
#include "framework/windows/ui_manager.h"
#include "modes/poem/countdown/poem_group_time.h"
#include "modes/poem/flow/poem_areas.h"
#include "modes/poem/model/poem_level_data.h"
#include "modes/poem/state/poem_data.h"
#include "platform_bridge/ads/video_manager.h"
#include "platform_bridge/ads/video_type.h"
#include "platform_bridge/analytics/track_util.h"
#include "rewards/popup/item_receive_data.h"
#include "rewards/popup/item_receive_layer.h"
#include "rewards/preview/preview_reward.h"
#include "ui_toolkit/buttons/only_one_click_button.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {
namespace {

constexpr char kFailWindow[] = "Festival/FailConfirmLayer";
constexpr char kCloseConfirm[] = "Common/CloseConfirmLayer";
constexpr char kNotLoadedText[] = "数据尚未加载完成，请稍候再试";

Ref<PoemGroupGame>& Live() { return Singleton<Ref<PoemGroupGame>>(); }

PoemAutoGenerator& Generator() { return PoemAutoGenerator::Instance(); }

PoemLevelData* Level() { return PoemData::Instance().levelData.get(); }

// The window may have closed by itself already; the reference is cleared in either case, so
// calling this twice does no harm.
void DestroyWindow(Ref<Node>& window) {
  if (Node* node = window.get()) node->Destroy();
  window = nullptr;
}

// The end request and the rewards outlive the window: the server has paid by then.
Task<> FinishRun() {
  const auto items = co_await poem::C2S::ReqFinish();
  if (!items) {
    // Listeners get the end event when the request fails too; otherwise it is raised by the
    // callback of the reward window.
    Events().OnPoemFinishAll.Raise();
    co_return;
  }
  std::vector<ItemReceiveData> entries;
  for (const ItemNode& item : *items) entries.push_back({.node = item, .showDouble = true});
  co_await ItemReceiveLayer::Show(std::move(entries), {0, 0}, [] { Events().OnPoemFinishAll.Raise(); });
}

}  // namespace

PoemGroupGame* PoemGroupGame::instance() { return Live().get(); }

void PoemGroupGame::Describe(Fields& fields) {
  fields.Part("btnReturn", btnReturn_);
  fields.Part("btnPreviewReward", btnPreviewReward_);
  fields.Part("timer", timer_);
  fields.Part("groupTime", groupTime_);
  fields.Part("groupQuestion", groupQuestion_);
  fields.Part("groupAnswer", groupAnswer_);
  fields.Part("groupRole", groupRole_);
}

void PoemGroupGame::OnStart() {
  btnReturn_->onClick.Add(this, &PoemGroupGame::OnBtnReturnClick);
  btnPreviewReward_->onClick.Add(this, &PoemGroupGame::OnBtnPreviewRewardClick);
  Live() = this;
  Events().OnPoemSentenceStateChange.Add(this, &PoemGroupGame::OnPoemSentenceStateChange);
  timer_->OnTimerComplete.Add(this, &PoemGroupGame::OnPoemTimeOut);
  // Not awaited here; RequestData waits for Init again and checks inited before it starts a run.
  PoemData::Instance().Init();
  groupQuestion_->Init();
  groupAnswer_->Init();
  groupTime_->Init();
}

void PoemGroupGame::OnDestroy() {
  // Another game group may have taken the place meanwhile, and its entry must stay.
  if (Live() == this) Live() = nullptr;
  Events().OnPoemSentenceStateChange.RemoveAll(this);
  DestroyWindow(boxConfirm_);
  DestroyWindow(closeConfirm_);
  // A run left with the window leaves no line listening.
  if (PoemData::Instance().level() >= 0) PoemData::Instance().EndCurLevel();
}

// A video may end after its level did. If it began at serial 3 and the player quit, the serial is
// 4 and the result is dropped.
bool PoemGroupGame::SameLevel(int serial) const { return serial == levelSerial_; }

Task<bool> PoemGroupGame::RequestData() {
  // A second tap during a slow start would spend a second play.
  if (requesting_) co_return false;
  ScopedFlag busy(requesting_);
  // The order matters: the data must be loaded before the start request, which spends a play. A
  // failure on the way shows a toast and gives false, and the flag is released on each return.
  co_await PoemData::Instance().Init();
  if (!PoemData::Instance().inited) {
    CommonUtils::ShowToast(kNotLoadedText, 2000);
    co_return false;
  }
  PoemData::Instance().set_level(0);
  const poem::StartReply reply = co_await poem::C2S::ReqStart();
  if (!reply.ok) {
    CommonUtils::ShowToast(reply.error, 1000);
    co_return false;
  }
  // The counter drew itself before the run's poems were there.
  PoemData::Instance().set_level(0);
  co_return true;
}

void PoemGroupGame::BuildLevel() {
  // The new serial makes anything still waiting on the level before it give up.
  ++levelSerial_;
  const int level = PoemData::Instance().level();
  // Levels count from 0 but difficulties from 1: level 0 asks for the difficulty of 1.
  PoemData::Instance().StartNextLevel(
      Generator().GenPoemLevelConfig(level, PoemConstVal::GetDifficulty(level + 1)));
}

Task<> PoemGroupGame::StartSetUp() {
  // Both areas bind PoemData's live level, so BuildLevel must have run before this.
  co_await Regardless(groupQuestion_->SetupSentence());
  co_await Regardless(groupAnswer_->SetupAnswer());
}

Task<> PoemGroupGame::ShowLevel() {
  groupQuestion_->Appear();
  groupQuestion_->FadeInTipTileItem();
  groupAnswer_->Appear();
  co_await Delay(0.5);
  groupTime_->Appear();
  // Input opens and the clock starts together, after the half second of entrance, so the player
  // loses no time to it.
  isPerforming_ = false;
  timer_->StartTimer(static_cast<float>(Generator().Cooldown));
}

// Not awaited: the caller gets control back at the first wait and the start plays on by itself.
void PoemGroupGame::StartGame(bool /*isRestart*/) { RunStartGame(); }

Task<> PoemGroupGame::RunStartGame() {
  Events().OnPoemGameAction.Raise();
  // Stays set through the building and binding of the level, until ShowLevel clears it.
  isPerforming_ = true;
  co_await Regardless(groupRole_->PlayStartGameAni());
  BuildLevel();
  co_await StartSetUp();
  co_await ShowLevel();
  TrackUtil::Track("poem_start", {{"success", true}});
}

void PoemGroupGame::EnterNextLevel() { RunEnterNextLevel(); }

Task<> PoemGroupGame::RunEnterNextLevel() {
  Events().OnPoemGameAction.Raise();
  // With 5 poems in the bank, level 4 is the last that may be built; level 5 returns before
  // anything is touched.
  if (std::ssize(Generator().bank) < PoemData::Instance().level() + 1) co_return;
  isPerforming_ = true;
  BuildLevel();
  co_await StartSetUp();
  co_await Regardless(groupRole_->PlayEnterNextLevelAni());
  co_await ShowLevel();
}

void PoemGroupGame::OnPoemSentenceStateChange(PoemSentenceData& sentence) {
  // Placing or removing a character can bring this event; a line that is not yet right changes
  // nothing here.
  if (sentence.isCorrect()) PassLevel();
}

Task<> PoemGroupGame::PassLevel() {
  Events().OnPoemGameAction.Raise();
  // The clock stops first, so it cannot run out during the closing sequence, and the flag after it
  // keeps the solved line from being changed.
  timer_->Pause();
  isPerforming_ = true;
  groupTime_->Disappear();
  groupQuestion_->ShowEndCurLevelAni();
  co_await Delay(1.0);
  groupAnswer_->Disappear();
  groupQuestion_->Disappear();
  co_await Delay(0.5);
  co_await Regardless(groupRole_->PlayPassAni());
  isPerforming_ = false;
  PoemData& data = PoemData::Instance();
  // The old level is ended before the number moves on, and the next one is built from the new
  // number.
  data.EndCurLevel();
  data.set_level(data.level() + 1);
  // With 5 poems, solving level 4 makes the number 5, which is no longer below 5, so the run is
  // complete.
  if (data.level() < std::ssize(Generator().bank)) {
    EnterNextLevel();
  } else {
    CompleteAllLevel();
  }
}

void PoemGroupGame::CompleteAllLevel() { RunCompleteAllLevel(); }

Task<> PoemGroupGame::RunCompleteAllLevel() {
  Events().OnPoemGameAction.Raise();
  timer_->Stop(false);
  SoundEffectManager::instance().PlaySoundEffect("getman", 1);
  isPerforming_ = true;
  // No new level is built here, so the serial is raised by hand to turn away a video result that
  // comes late.
  ++levelSerial_;
  co_await Regardless(groupRole_->PlayCompleteAllAni());
  isPerforming_ = false;
  // The number must be logged before it is reset. Here it equals the count of levels passed, as
  // PassLevel has already raised it.
  TrackUtil::Track("poem_end", {{"success", true}, {"pass", PoemData::Instance().level()}});
  // A level of -1 means that no run is on: the time-out then returns at once and OnDestroy has no
  // level to end.
  PoemData::Instance().set_level(-1);
  FinishRun();
}

void PoemGroupGame::OnPoemTimeOut() { RunTimeOut(); }

Task<> PoemGroupGame::RunTimeOut() {
  // A right line is being passed; its time no longer counts.
  const PoemSentenceData* question = Level() ? Level()->questionLine() : nullptr;
  if (PoemData::Instance().level() < 0 || !question || question->isCorrect()) co_return;
  isPerforming_ = true;
  co_await Regardless(groupRole_->PlayTimeoutAni());
  isPerforming_ = false;
  DestroyWindow(boxConfirm_);
  // The box can outlast this component, so its buttons go through a checked reference instead of
  // this.
  const Ref<PoemGroupGame> self = this;
  // The box stays open on OK, since the video may not be earned and the player must then be able
  // to choose again. Continue and RunQuitLevel close it themselves.
  const OkPara para{.okAction =
                        [self] {
                          if (self) self->Continue();
                        },
                    .cancelAction =
                        [self] {
                          if (self) self->QuitLevel();
                        },
                    .hideOnOk = false};
  boxConfirm_ = UIManager::ShowUISync(kFailWindow, para);
  if (Node* box = boxConfirm_.get()) {
    // The poem is filled in when the window has a component for it; without one the box still
    // works.
    if (auto* content = box->Get<PoemFailContent>()) content->updateContent(Level()->poem);
  }
}

Task<> PoemGroupGame::Continue() {
  // The box is still there during the video, so a second press on it must not start another.
  if (continuing_) co_return;
  ScopedFlag busy(continuing_);
  // Taken before the wait and compared after it, so that a video earned for a level already left
  // restarts nothing.
  const int serial = levelSerial_;
  const bool earned = co_await VideoManager::playRewardVideo(VideoType::Poem, false);
  if (!earned || !SameLevel(serial)) co_return;
  DestroyWindow(boxConfirm_);
  RestartCurLevel();
}

void PoemGroupGame::RestartCurLevel() { RunRestartCurLevel(); }

Task<> PoemGroupGame::RunRestartCurLevel() {
  Events().OnPoemGameAction.Raise();
  isPerforming_ = true;
  co_await Regardless(groupRole_->PlayContinueAni());
  isPerforming_ = false;
  // The same level goes on with the full time. Nothing is rebuilt, so the serial stays as it was.
  timer_->StartTimer(static_cast<float>(Generator().Cooldown));
}

void PoemGroupGame::QuitLevel() { RunQuitLevel(); }

Task<> PoemGroupGame::RunQuitLevel() {
  Events().OnPoemGameAction.Raise();
  DestroyWindow(boxConfirm_);
  timer_->Stop(false);
  PoemData::Instance().EndCurLevel();
  // A continue or tip video still playing now belongs to a level that is gone.
  ++levelSerial_;
  isPerforming_ = true;
  groupQuestion_->Disappear();
  groupAnswer_->Disappear();
  groupTime_->Disappear();
  // Not awaited: the half second below sets how long quitting takes, whatever the length of this
  // sequence.
  groupRole_->PlayQuitAni();
  co_await Delay(0.5);
  isPerforming_ = false;
  // Listeners and the log run before the reset to -1, so they still read the level the player gave
  // up on.
  Events().OnPoemQuitLevel.Raise();
  TrackUtil::Track("poem_end", {{"success", false}, {"pass", PoemData::Instance().level()}});
  PoemData::Instance().set_level(-1);
}

void PoemGroupGame::OnBtnReturnClick() {
  if (isPerforming_) return;
  // A confirm box left from an earlier press is replaced, so that one is open at a time.
  DestroyWindow(closeConfirm_);
  const OkPara para{.okAction =
                        [] {
                          // The game is looked up when the button is pressed, as it may have ended
                          // since the box opened.
                          if (PoemGroupGame* live = instance()) live->QuitLevel();
                        },
                    .hideOnOk = true};
  closeConfirm_ = UIManager::ShowUISync(kCloseConfirm, para);
  // The clock runs on behind the confirm box, so a time-out must take the box away. The flag keeps
  // repeated presses from adding the handler twice.
  if (!clearsCloseConfirm_) {
    timer_->OnTimerComplete.Add(this, &PoemGroupGame::ClearCloseConfirm);
    clearsCloseConfirm_ = true;
  }
}

void PoemGroupGame::ClearCloseConfirm() {
  // With no box to close, the handler and its flag both stay as they are. They must change
  // together, or the next press would add a second handler or none.
  if (!closeConfirm_) return;
  DestroyWindow(closeConfirm_);
  timer_->OnTimerComplete.Remove(this, &PoemGroupGame::ClearCloseConfirm);
  clearsCloseConfirm_ = false;
}

void PoemGroupGame::OnBtnPreviewRewardClick() {
  if (isPerforming_) return;
  Events().OnPoemGameAction.Raise();
  ShowRewardPreview();
}

void PoemGroupGame::ShowRewardPreview() {
  const auto& conf = ConfigMgr::Instance().GetOnlineConf().poemFight;
  PreviewReward::Show({{RewardType::MustGet, ItemNode::ParseOneItem(ItemType::Energy, conf.baseReward)},
                       {RewardType::MustGet, ItemNode::ParseOneItem(ItemType::Diamond, conf.diamondReward)},
                       {RewardType::MayGet, ItemNode::ParseOneItem(ItemType::Wife, 0)}});
}

void PoemGroupGame::SelectTile(PoemTileData& tileData) {
  Events().OnPoemGameAction.Raise();
  // The given characters of a line cannot be selected, just its blanks.
  if (isPerforming_ || tileData.isSet || !Level()) return;
  Level()->set_curSelected(tileData.pos);
}

bool PoemGroupGame::SetAnswer(PoemAnswerData& answerData, bool isByTip) {
  Events().OnPoemGameAction.Raise();
  if (isPerforming_ || !Level()) return false;
  PoemTileData* slot = Level()->TileAt(Level()->curSelected());
  // Only blanks take candidates, and a candidate sits in one slot at a time.
  if (!slot || slot->isSet || answerData.inUse()) return false;
  // The character already in the slot is released first, so its candidate can be used again.
  if (slot->answerData()) UnSetAnswer(*slot);
  // The candidate's link and the tip mark are set before the slot's own, because setting that one
  // can report the line as solved and start PassLevel.
  answerData.set_tileData(slot);
  slot->isTipSet = isByTip;
  // May pass the level before it returns.
  slot->set_answerData(&answerData);
  SetNextSelected();
  return true;
}

void PoemGroupGame::UnSetAnswer(PoemTileData& tileData) {
  Events().OnPoemGameAction.Raise();
  if (isPerforming_) return;
  PoemAnswerData* answer = tileData.answerData();
  // An empty slot is left alone. For a filled one both links are cleared, since SetAnswer and the
  // tip read the one on the candidate as well.
  if (!answer) return;
  answer->set_tileData(nullptr);
  tileData.set_answerData(nullptr);
}

void PoemGroupGame::SetNextSelected() {
  PoemLevelData* level = Level();
  if (!level) return;
  const auto [x, y] = level->curSelected();
  // The selection is a line and a place in it; a line outside the poem means there is nothing to
  // move on from.
  if (x < 0 || x >= std::ssize(level->poem)) return;
  const auto& tiles = level->poem[x]->listTile;
  const int n = std::ssize(tiles);
  for (int i = 1; i < n; ++i) {
    // The search wraps round the line: from place 3 of 5 it tries 4, 0, 1 and 2. If none is free,
    // the selection stays.
    const PoemTileData& slot = *tiles[(y + i) % n];
    if (!slot.isSet && !slot.answerData()) {
      level->set_curSelected(slot.pos);
      return;
    }
  }
}

void PoemGroupGame::TryUseTip() { RunTryUseTip(); }

Task<> PoemGroupGame::RunTryUseTip() {
  Events().OnPoemGameAction.Raise();
  if (isPerforming_ || !Level()) co_return;
  PlayerData& player = PlayerData::Instance();
  // Logged before UseTips, so the entry shows the count the player had when asking.
  TrackUtil::Track("use_tip", {{"isAd", !player.CanUseTips()}, {"tipLeft", player.tipCnt}});
  if (player.tipCnt > 0) {
    player.UseTips();
    Events().OnPoemCountChange.Raise();
  } else {
    const int serial = levelSerial_;
    timer_->Pause();
    const bool earned = co_await VideoManager::playRewardVideo("tipPoem", true);
    // The clock goes on whether or not the video was earned.
    timer_->Continue();
    // The level may have been left or passed during the video; the tip then must not touch another
    // one.
    if (!earned || !SameLevel(serial) || isPerforming_) co_return;
  }
  // Fetched after the wait, because quitting during a video ends the level that was live before
  // it.
  PoemLevelData& level = *Level();
  PoemSentenceData* question = level.questionLine();
  if (!question) co_return;
  // Every tip takes the player's own placements out again; those of tips stay.
  std::vector<std::string> needed;
  for (const auto& slot : question->listTile) {
    if (slot->isSet || slot->isTipSet) continue;
    if (slot->answerData()) UnSetAnswer(*slot);
    // Gathers the right character of each blank that no tip has filled.
    needed.push_back(slot->tile);
  }
  // A hidden candidate shows that an earlier tip in this level has already cleared the wrong ones,
  // so this tip fills a blank.
  const bool anyHidden = std::ranges::any_of(level.listAnswers, [](const auto& a) { return a->isHide(); });
  if (!anyHidden) {
    std::vector<PoemAnswerData*> wrong;
    for (const auto& answer : level.listAnswers) {
      if (answer->tileData()) continue;
      const auto found = std::ranges::find(needed, answer->tile);
      if (found != needed.end()) {
        // Each needed character covers one candidate. If two of A are needed and A, A, A and B are
        // free, the third A and the B are wrong.
        needed.erase(found);
      } else {
        wrong.push_back(answer.get());
      }
    }
    // The first tip takes the wrong candidates away; with none to take, it fills a blank at once.
    if (!wrong.empty()) {
      for (PoemAnswerData* answer : wrong) answer->Hide();
      co_return;
    }
  }
  const PoemTileData* selected = level.TileAt(level.curSelected());
  if (!selected) co_return;
  for (const auto& answer : level.listAnswers) {
    if (!answer->inUse() && answer->tile == selected->tile) {
      // Marked as a tip's, so later tips leave it in place. It may solve the line, so nothing of
      // the level is touched afterwards.
      SetAnswer(*answer, true);
      co_return;
    }
  }
}

REGISTER_COMPONENT(PoemGroupGame);

void PoemGroupLevel::Describe(Fields& fields) { fields.Part("labelCurLevel", labelCurLevel_); }

void PoemGroupLevel::OnCreate() {
  Events().OnPoemLevelChange.Add(this, &PoemGroupLevel::RefreshUI);
  // Draws once at creation, without waiting for the first level change.
  RefreshUI();
}

void PoemGroupLevel::OnDestroy() { Events().OnPoemLevelChange.RemoveAll(this); }

void PoemGroupLevel::RefreshUI() {
  // After a run the level is -1; the counter keeps its last reading then, while the very first
  // drawing goes through at any level.
  if (drawn_ && PoemData::Instance().level() < 0) return;
  drawn_ = true;
  const int n = std::ssize(PoemAutoGenerator::Instance().bank);
  // The level counts from 0 and the display from 1. After the last of 5 levels the sum is 6, which
  // the clamp holds at 5/5.
  const int shown = std::clamp(PoemData::Instance().level() + 1, 0, n);
  labelCurLevel_->SetText(fmt::format("{}/{}", shown, n));
}

REGISTER_COMPONENT(PoemGroupLevel);

}  // namespace game
