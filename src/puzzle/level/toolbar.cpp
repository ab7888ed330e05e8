/*
 * Handles the hint, take-back and restart buttons and the labels and slide of the bar. Bus events
 * drive it: a level start, a challenge start or a restart sets the shared enable flag, and
 * game_ending clears it. The click handlers look at that flag first and do nothing while it is
 * off. A hint is paid for with an owned tip or, failing that, with a reward video.
 */
#include "puzzle/level/toolbar.h"

#include <string>

#include "data/player_data.h"
#include "engine/animation/tweens.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "framework/events/game_global.h"
#include "framework/sound/sound_effect_manager.h"
#include "platform_bridge/ads/video_manager.h"
#include "platform_bridge/ads/video_type.h"
#include "platform_bridge/analytics/track_util.h"
#include "puzzle/board/cells/tile_actor.h"
#include "puzzle/board/tiles_manager.h"
#include "puzzle/level/game_controller.h"
#include "puzzle/level/level_bus.h"
#include "ui_toolkit/buttons/only_one_click_button.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {
namespace {

constexpr float kSlideSeconds = 0.5f;

void PlayClue() { SoundEffectManager::instance().PlaySoundEffect("clue", 1, false); }

}  // namespace

REGISTER_COMPONENT(Toolbar);

void Toolbar::OnCreate() {
  // Read before any slide has moved the bar, since each later slide ends at this position.
  restX_ = node().anchoredPosition.x;
  eventBus = LevelBus(eventBus, *this);
  if (!eventBus) return;
  eventBus->RegisterEvent("start_level", this, &Toolbar::OnStartLevel);
  eventBus->RegisterEvent("start_challenge", this, &Toolbar::OnStartChallenge);
  eventBus->RegisterEvent("click_restart", this, &Toolbar::OnRestart);
  eventBus->RegisterEvent("game_ending", this, &Toolbar::OnGameEnd);
  eventBus->RegisterEvent("on_gold_init", this, &Toolbar::RefreshGoldCount);
  eventBus->RegisterEvent("on_gold_fly_complete", this, &Toolbar::RefreshGoldCount);
  eventBus->RegisterEvent("on_festival_init", this, &Toolbar::RefreshFestivalCount);
  eventBus->RegisterEvent("on_festival_fly_complete", this, &Toolbar::RefreshFestivalCount);
  // This event is global and not on the level bus; InGame raises it once the level has been
  // started.
  Events().OnInGameShowing.Add(this, &Toolbar::Refresh);
}

void Toolbar::OnStart() {
  // Makes HintBtn, which registers for this event in its OnCreate, show the present count.
  if (eventBus) eventBus->FireEvent("tip_update");
}

Vec2 Toolbar::HintStart() const { return (hintFrom ? *hintFrom : node()).worldPosition(); }

Task<> Toolbar::OnClickHint() {
  if (!enable) co_return;
  // Fired even when no hint can be made, because the tap itself is activity and calms the hint
  // button's prompt.
  eventBus->FireEvent("game_action");
  // Asked before the tracking and the video, so that nobody watches an ad for a hint the board
  // cannot give.
  if (!tilesManager->CanMakeHint()) co_return;
  PlayerData& player = PlayerData::Instance();
  const bool owned = player.CanUseTips();
  // Recorded before the video plays, so a video that is not watched to its reward is counted too.
  TrackUtil::Track("use_tip", {{"isAd", !owned}, {"tipLeft", player.tipCnt}});
  if (owned) {
    PlayClue();
    // The flag tells an owned tip, true, from one earned by video, false.
    tilesManager->MakeHint(HintStart(), true);
    co_return;
  }
  Events().OnTipAdStart.Raise();
  const bool earned = co_await VideoManager::playRewardVideo(
      GameController::isChallenge() ? VideoType::ChallengeTip : VideoType::Tip);
  // Raised whether or not the reward was earned, so each OnTipAdStart gets its end once the video
  // returns. OnTipAdvertisementShowed below follows only an earned one.
  Events().OnTipAdEnd.Raise();
  if (!earned) co_return;
  Events().OnTipAdvertisementShowed.Raise();
  PlayClue();
  tilesManager->MakeHint(HintStart(), false);
}

void Toolbar::OnClickRestartNoTip() {
  if (!enable) return;
  eventBus->FireEvent("game_action");
  tilesManager->Recall();
}

void Toolbar::OnClickRestart() {
  if (enable) tilesManager->Restart();
}

void Toolbar::OnStartLevel() {
  // Starts 200 to the right of the rest position. Reckoning from restX_ and not from the present
  // position keeps repeated starts from drifting.
  node().anchoredPosition.x = restX_ + kSlideIn;
  MoveXTo(node(), restX_, kSlideSeconds).SetEase(Ease::OutBack);
  // The slide is not awaited, so the buttons already work while the bar moves.
  enable = true;
}

void Toolbar::RefreshGoldCount(const std::any& payload) {
  // The label is an optional part, and a bar without it ignores the event.
  if (labelCurGold) labelCurGold->SetText(std::to_string(std::any_cast<int>(payload)));
}

void Toolbar::RefreshFestivalCount(const std::any& payload) {
  if (labelFestivalGold) labelFestivalGold->SetText(std::to_string(std::any_cast<int>(payload)));
}

void Toolbar::Describe(Fields& fields) {
  fields.Value("spriteGoldCd", spriteGoldCd);
  fields.Value("spriteGoldCount", spriteGoldCount);
  fields.OptionalPart("btnGold", btnGold);
  fields.OptionalPart("btnFestival", btnFestival);
  fields.OptionalPart("labelFestivalGold", labelFestivalGold);
  fields.OptionalPart("btnHelp", btnHelp);
  fields.OptionalPart("labelGoldCd", labelGoldCd);
  fields.OptionalPart("labelCurGold", labelCurGold);
  fields.OptionalPart("imgGold", imgGold);
  fields.Value("tilesManager", tilesManager);
  fields.Value("eventBus", eventBus);
  fields.OptionalPart("hintFrom", hintFrom);
  fields.Action("OnClickHint", this, &Toolbar::OnClickHint);
  fields.Action("OnClickRestartNoTip", this, &Toolbar::OnClickRestartNoTip);
  fields.Action("OnClickRestart", this, &Toolbar::OnClickRestart);
  fields.Action("OnClickGold", this, &Toolbar::OnClickGold);
  fields.Action("OnClickHelp", this, &Toolbar::OnClickHelp);
  fields.Action("OnClickChallengeRank", this, &Toolbar::OnClickChallengeRank);
  fields.Action("OnClickFestival", this, &Toolbar::OnClickFestival);
}

}  // namespace game
