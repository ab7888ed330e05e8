/*
 * Shows the result of a boss level and passes the player's choice back to it. OnShowAsync stores
 * the data, lays the window out through Init, plays the opening animation and then starts the
 * progress bar. Confirming ends the level, by way of a prize popup when a phase was completed;
 * replaying first requires a watched video. Both buttons share the taken_ flag, so one result is
 * not handed over twice, and both end in Hide, which destroys the window.
 */
#include "modes/special/boss/boss_end_layer.h"

#include "config/config_mgr.h"
#include "data/player_data.h"
#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/scene/fields.h"
#include "engine/task/wait.h"
#include "engine/ui/image.h"
#include "framework/events/event_bus.h"
#include "framework/sound/sound_effect_manager.h"
#include "framework/util/game_util.h"
#include "framework/windows/ui_manager.h"
#include "modes/special/boss/boss_level_performance.h"
#include "modes/spring/spring_progress.h"
#include "platform_bridge/ads/video_manager.h"
#include "platform_bridge/analytics/track_util.h"
#include "rewards/popup/item_receive_layer.h"
#include "ui_toolkit/buttons/only_one_click_button.h"
#include "ui_toolkit/panels/on_show_ani.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {
namespace {

constexpr float kClipDelay = 1.5f;
constexpr double kFillDelay = 0.5;
constexpr float kFillSeconds = 0.5f;
constexpr float kCountPopSeconds = 0.3f;
constexpr Vec2 kConfirmAlone{0, 0};
constexpr Vec2 kConfirmUnderReplay{0, -60};
constexpr char kReplayVideo[] = "year_replay";

const ConfTheSpring& Spring() { return ConfigMgr::Instance().GetOnlineConf().theSpring; }

// The prize of the phase that this win completed: the mascot after the beast, the sky after the crackers.
ItemReceiveData PhasePrize(int stateBefore) {
  ItemNode prize = ItemNode::ParseOneItem(ItemType::Dress, 0);
  prize.name = "新春限定装扮";
  const auto now = Spring().state();
  // While the event is in one of its two phases, the present state decides: StateTwo gives the
  // mascot, StateOne the sky. Outside them the state before the win decides instead, and StateOne
  // then gives the mascot.
  const bool mascot = now == SpringState::StateOne || now == SpringState::StateTwo
                          ? now == SpringState::StateTwo
                          : stateBefore == static_cast<int>(SpringState::StateOne);
  prize.extra = mascot ? "Adorn_6" : "Sky_6";
  return {.node = std::move(prize), .needFly = false, .showDouble = false};
}

}  // namespace

REGISTER_COMPONENT(BossEndLayer);

Task<> BossEndLayer::Show(BossEndLayerData data) { co_await UIManager::ShowUI(kPath, std::move(data)); }

Task<> BossEndLayer::OnShowAsync(std::any args) {
  // A missing or unfitting argument falls back to the defaults: a loss, with no callbacks and no
  // prize.
  data_ = WindowArgument<BossEndLayerData>(args).value_or(BossEndLayerData{});
  Init();
  co_await animation->PlayOnShowAnimation();
  // Started only once the window has opened, and not awaited, so showing does not wait for the
  // bar.
  if (fillTarget_) FillProgress(*fillTarget_);
}

// Outside the event's two phases the progress stays as laid out; the result and its buttons still show, or
// the level could never end.
void BossEndLayer::Init() {
  const PlayerData& player = PlayerData::Instance();
  const auto progress = SpringProgressOf(static_cast<SpringState>(data_.state), Spring(), player.nianProgress,
                                         player.fireProgress);
  if (progress) {
    // The bar starts empty and the count at scale 0, because FillProgress grows both from there. A
    // value of 3 out of 10 reads "3 / 10".
    imgProFront->fillAmount = 0;
    labelPro->SetText(TextEx::Format_Try("{0} / {1}", progress->value, progress->max));
    labelPro->node().scale = {0, 0};
    labelProName->SetText(progress->name);
    imgIcon->sprite = progress->nianPhase ? spriteBoss : spriteFire;
    imgIcon->SetNativeSize();
    // Setting the target is what lets OnShowAsync start the fill; it stays empty when there is no
    // progress to show.
    fillTarget_ = progress->Fraction();
  }
  imgTitle->sprite = data_.isWin ? spriteTitleSuccess : spriteTitleFail;
  imgTitle->SetNativeSize();
  // The callback holds its own handle to the animator and tests it, as the window may be closed
  // within the 1.5 s. The delay ignores the time scale, so a slowed or paused game does not hold
  // it up.
  GameUtil::RunDelayIgnoreTimeScale(*this, kClipDelay, [content = aniContent, win = data_.isWin] {
    if (content) content->Play(win ? "success" : "fail", 1);
  });
  SoundEffectManager::instance().PlaySoundEffect(data_.isWin ? "boss_success" : "boss_fail", 1, false);
  btnRestart->node().SetActive(!data_.isWin);
  btnConfirm->node().SetActive(true);
  // After a win the confirm button stands alone at the centre; after a loss it moves down 60 to
  // make room for the replay button.
  btnConfirm->node().anchoredPosition = data_.isWin ? kConfirmAlone : kConfirmUnderReplay;
  if (data_.isWin) {
    labelDesc->SetText("");
  } else {
    labelDesc->SetText(TextEx::Format_Try("(击中<size=24><color=#FF9000> {0} </color></size>次即可成功)",
                                          BossLevelPerformance::BossHp()));
  }
}

// Counted from the call, the bar fills from 0.5 to 1.0 s and the count then pops up until about
// 1.3 s. The order matters: the number appears only when the bar has reached its target.
Task<> BossEndLayer::FillProgress(float target) {
  co_await Delay(kFillDelay);
  co_await TweenTo(*imgProFront, imgProFront->fillAmount, target, kFillSeconds).SetEase(Ease::InOutSine);
  ScaleTo(labelPro->node(), 1, kCountPopSeconds).SetEase(Ease::OutBack);
}

// The buttons' own lock ends after half a second; a taken result stays taken.
void BossEndLayer::DisableBtn() { taken_ = true; }

void BossEndLayer::EnableBtn() { taken_ = false; }

Task<> BossEndLayer::OnBtnConfirmClick() {
  if (taken_) co_return;
  TrackUtil::Track("year_giveup");
  if (data_.isWin && data_.needShowAward) {
    // An open popup would drop the callback, and the level would never end.
    const bool queued = ItemReceiveLayer::instance() != nullptr;
    // The level's callback goes either to the popup, to run when the prize is dealt with, or is
    // called here when another popup is already open. It must not take both ways, or the level
    // would be ended twice.
    ItemReceiveLayer::Show(PhasePrize(data_.state), {0, 0}, queued ? nullptr : data_.completeCallBack);
    if (queued && data_.completeCallBack) data_.completeCallBack();
  } else if (data_.completeCallBack) {
    data_.completeCallBack();
  }
  // Set before the closing animation, during which the buttons are still there to be tapped.
  DisableBtn();
  co_await Hide();
}

// The video may take long; whatever the level does meanwhile, the bus and the callbacks are handles that
// go empty with their owners.
Task<> BossEndLayer::OnBtnRestartClick() {
  if (taken_) co_return;
  // Locked before the video starts, so neither button acts while it runs. If it is not granted,
  // the lock is lifted and the window stays open for another choice.
  DisableBtn();
  TrackUtil::Track("year_replay");
  if (!co_await VideoManager::playRewardVideo(kReplayVideo)) {
    EnableBtn();
    co_return;
  }
  PlayerData& player = PlayerData::Instance();
  player.RecordBossLevel(player.level - 1);
  // The restart replaces the performer that made these callbacks; they hold only handles to it.
  const BossEndLayerData taken = data_;
  // The old attempt is closed before the new one begins: the bus hears of the replay first, then
  // the completion callback runs, then the restart. Each is tested, since all three are optional.
  if (taken.eventBus) taken.eventBus->FireEvent("click_restart");
  if (taken.completeCallBack) taken.completeCallBack();
  if (taken.restartCallBack) taken.restartCallBack();
  co_await Hide();
}

// The window is destroyed when this ends, so callers must not use its members afterwards; both
// buttons await it as their last step.
Task<> BossEndLayer::Hide() {
  co_await animation->PlayOnCloseAnimation();
  node().Destroy();
}

void BossEndLayer::Describe(Fields& fields) {
  fields.Value("spriteTitleSuccess", spriteTitleSuccess);
  fields.Value("spriteTitleFail", spriteTitleFail);
  fields.Value("spriteFire", spriteFire);
  fields.Value("spriteBoss", spriteBoss);
  fields.Part("imgTitle", imgTitle);
  fields.Part("aniContent", aniContent);
  fields.Part("imgProFront", imgProFront);
  fields.Part("labelProName", labelProName);
  fields.Part("labelPro", labelPro);
  fields.Part("labelDesc", labelDesc);
  fields.Part("btnConfirm", btnConfirm);
  fields.Part("btnRestart", btnRestart);
  fields.Part("imgIcon", imgIcon);
  fields.Sibling("animation", animation);
  fields.Action("OnBtnConfirmClick", this, &BossEndLayer::OnBtnConfirmClick);
  fields.Action("OnBtnRestartClick", this, &BossEndLayer::OnBtnRestartClick);
}

}  // namespace game
