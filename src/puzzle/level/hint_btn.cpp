/*
 * Switches the hint button between its count and its video badge, and between a calm and a
 * prompting animation. Tip and user data events refresh the badge, while each frame feeds the idle
 * time to the nudge, which decides when to prompt. A game_action on the bus calms the button
 * again.
 */
#include "puzzle/level/hint_btn.h"

#include "data/player_data.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/scene/fields.h"
#include "framework/events/game_global.h"
#include "platform_bridge/ads/video_manager.h"
#include "puzzle/level/hint_count.h"
#include "puzzle/level/level_bus.h"

namespace game {

REGISTER_COMPONENT(HintBtn);

void HintBtn::OnCreate() {
  eventBus = LevelBus(eventBus, *this);
  if (!eventBus) return;
  eventBus->RegisterEvent("game_action", this, &HintBtn::OnGameAction);
  eventBus->RegisterEvent("tip_update", this, &HintBtn::OnTipUpdate);
  Events().OnUserDataChange.Add(this, &HintBtn::OnTipUpdate);
  Events().OnTipChanged.Add(this, &HintBtn::OnTipUpdate);
}

void HintBtn::OnStart() {
  SetState(HintState::Normal);
  // The answer is kept in a field and asked for again after each reward ad, so OnUpdate need not
  // ask every frame.
  Events().OnRewardAdEnd.Add(this, &HintBtn::SetHasRewardAdTimes);
  SetHasRewardAdTimes();
}

void HintBtn::SetState(HintState newState) {
  // The clip is started only when the nudge accepts the new state.
  if (nudge_.Enter(newState)) Show(newState);
}

void HintBtn::Show(HintState state) {
  if (state == HintState::Acting) ani->Play("prompt");
  if (state == HintState::Normal) ani->Play("normal");
}

void HintBtn::OnTipUpdate() {
  const int count = PlayerData::Instance().tipCnt;
  advertisement->SetActive(count <= 0);
  energyLabel->SetActive(count > 0);
  if (count > 0) energyLabel->Require<HintCount>().SetCount(count);
}

void HintBtn::SetHasRewardAdTimes() { hasRewardAdTimes = VideoManager::HasRewardTimes(); }

void HintBtn::OnGameAction(const std::any&) {
  if (nudge_.Moved()) Show(HintState::Normal);
}

void HintBtn::OnUpdate() {
  // While no video is left, Idle is not called at all, so those frames are not passed to the
  // nudge.
  if (hasRewardAdTimes && nudge_.Idle(Time::Instance().delta())) Show(HintState::Acting);
}

void HintBtn::Describe(Fields& fields) {
  fields.Part("ani", ani);
  fields.Part("energyLabel", energyLabel);
  fields.Part("advertisement", advertisement);
  fields.Value("eventBus", eventBus);
}

}  // namespace game
