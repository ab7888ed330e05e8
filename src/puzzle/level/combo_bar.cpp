/*
 * Turns the level's events into score and combo changes, both kept through PlayerData, and runs
 * the countdown that ends a combo. A right idiom adds points, restarts the countdown and resets
 * the display before the new count is animated; a wrong one, a replay, leaving the level or a
 * finished countdown sets the count to zero and hides the bar. The handlers are registered in
 * OnStart, and the timer's only when there is a timer.
 */
#include "puzzle/level/combo_bar.h"

#include <algorithm>

#include "config/config_mgr.h"
#include "data/player_data.h"
#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "framework/events/game_global.h"
#include "framework/time/timer_tool.h"
#include "puzzle/level/level_bus.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {
namespace {

// Zero or less means that combos have no countdown.
int ComboCD() { return ConfigMgr::Instance().GetOnlineConf().comboCD; }

}  // namespace

REGISTER_COMPONENT(ComboBar);

void ComboBar::OnStart() {
  aniCombo->node().SetActive(true);
  aniCombo->Stop();
  node().scale = defaultScale;
  comboCount_ = 0;
  Hide();
  eventBus = LevelBus(eventBus, *this);
  if (!eventBus) return;
  eventBus->RegisterEvent("tip_update", this, &ComboBar::OnUseTip);
  eventBus->RegisterEvent("group_right", this, &ComboBar::OnGroupRight);
  eventBus->RegisterEvent("group_wrong", this, &ComboBar::OnGroupWrong);
  eventBus->RegisterEvent("game_restart", this, &ComboBar::OnReplay);
  eventBus->RegisterEvent("game_recall", this, &ComboBar::ResetCombo);
  eventBus->RegisterEvent("game_select_new_tile", this, &ComboBar::OnReselect);
  eventBus->RegisterEvent("back_home", this, &ComboBar::OnQuitLevel);
  eventBus->RegisterEvent("game_finish", this, &ComboBar::OnQuitLevel);
  if (!timer) return;
  // A hint's video holds the countdown.
  Events().OnTipAdStart.Add(this, [this] { timer->Pause(); });
  Events().OnTipAdEnd.Add(this, [this] { timer->Continue(); });
  timer->OnTimerUpdate.Add(this, &ComboBar::OnTimerUpdate);
  timer->OnTimerComplete.Add(this, &ComboBar::OnTimerComplete);
}

void ComboBar::SetComboCount(int count) {
  comboCount_ = count;
  int& best = PlayerData::Instance().curLevelMaxCombo;
  // The best only rises here; setting the count to zero leaves it as it is.
  best = std::max(best, count);
}

void ComboBar::AddScore(int points) {
  int& score = PlayerData::Instance().finishScore;
  // The score never drops below zero: a wrong idiom at 3 points leaves 0, not -2.
  score = std::max(0, score + points);
}

void ComboBar::OnUseTip() { RestartCountdown(); }

void ComboBar::OnGroupRight(const std::any& payload) {
  AddScore(kRightScore);
  if (!ConfigMgr::Instance().GetOnlineConf().hasCombo()) return;
  RestartCountdown();
  PrepareDisplay();
  // An empty payload, or one that is not a bool, counts as the player's own idiom.
  const bool byHint = payload.type() == typeid(bool) && std::any_cast<bool>(payload);
  // A hint has by now earned the plain points and restarted the countdown, but it does not
  // lengthen the combo.
  if (byHint) return;
  SetComboCount(comboCount_ + 1);
  // The count has already gone up, so the first right idiom earns 10 + 2 * 2 = 14 points in all,
  // the second 10 + 3 * 3 = 19.
  AddScore((comboCount_ + 1) * (comboCount_ + 1));
  PlayComboAni();
}

void ComboBar::OnGroupWrong() {
  AddScore(-kWrongScore);
  SetComboCount(0);
  Hide();
}

void ComboBar::OnReplay() {
  PlayerData::Instance().finishScore = 0;
  SetComboCount(0);
  Hide();
}

// Unlike a replay, this keeps the score.
void ComboBar::OnQuitLevel() {
  SetComboCount(0);
  Hide();
}

void ComboBar::RestartCountdown() {
  const bool timed = ComboCD() > 0;
  groupTime->SetActive(timed);
  if (!timed || !timer) return;
  timer->StartTimer(static_cast<float>(ComboCD()));
  // Lets the new countdown start its own fade near its end.
  hasFadeOut = false;
}

void ComboBar::PrepareDisplay() {
  node().SetActive(true);
  // A fade from the last countdown may be half done, so it is stopped before the groups are made
  // opaque again; otherwise it would go on hiding the new combo.
  fades_.Kill();
  for (Node* group : {groupCombo.get(), groupAchievement.get()}) group->alpha = 1;
  for (Object* target :
       std::initializer_list<Object*>{&labelAddSign->node(), &labelComboCount->node(), groupImg.get(),
                                      &labelAchievementAdd->node(), &labelAchievementCount->node()})
    KillTweens(*target);
}

void ComboBar::OnTimerUpdate(float elapsed, float) {
  const float total = static_cast<float>(ComboCD());
  // Guards the division when there is no countdown. At 5 of 20 seconds the fill is 0.25, and the
  // marker stands a quarter along the bar.
  const float fill = total > 0 ? std::clamp(elapsed / total, 0.0f, 1.0f) : 1.0f;
  imgCdTiao->fillAmount = fill;
  imgCd->anchoredPosition = {fill * imgCdTiao->node().size().x, 0};
  // The one-second fade starts a second before the end, at 19 of 20, so it runs out about when
  // OnTimerComplete hides the bar. The flag keeps later updates from adding it again.
  if (elapsed < total - 1 || hasFadeOut) return;
  hasFadeOut = true;
  for (Node* group : {groupCombo.get(), groupAchievement.get()})
    fades_.AddTween(FadeTo(*group, 0, 1).SetEase(Ease::InExpo));
}

void ComboBar::OnTimerComplete() {
  SetComboCount(0);
  Hide();
}

void ComboBar::Describe(Fields& fields) {
  fields.Value("defaultScale", defaultScale);
  fields.Value("colorWhite", colorWhite);
  fields.Value("colorYellow", colorYellow);
  fields.Value("colorRed", colorRed);
  fields.Value("SpriteYiGuZuoQi", SpriteYiGuZuoQi);
  fields.Value("SpriteShiRuPoZhu", SpriteShiRuPoZhu);
  fields.Value("SpriteXingYunLiuShui", SpriteXingYunLiuShui);
  fields.Value("eventBus", eventBus);
  fields.Part("groupCombo", groupCombo);
  fields.Part("labelAddSign", labelAddSign);
  fields.Part("labelComboCount", labelComboCount);
  fields.Part("aniCombo", aniCombo);
  fields.Part("groupAchievement", groupAchievement);
  fields.Part("groupImg", groupImg);
  fields.Part("imgAchievement", imgAchievement);
  fields.Part("labelAchievementAdd", labelAchievementAdd);
  fields.Part("labelAchievementCount", labelAchievementCount);
  fields.Part("aniAchievement", aniAchievement);
  fields.OptionalPart("timer", timer);
  fields.Part("groupTime", groupTime);
  fields.Part("imgCdTiao", imgCdTiao);
  fields.Part("imgCd", imgCd);
  fields.Value("comboSounds", comboSounds);
  // PlayComboAni indexes this list with up to 10, so a shorter one would be read past its end.
  fields.Check([this] {
    if (comboSounds.size() != 11) throw std::runtime_error("comboSounds names eleven sounds");
  });
}

}  // namespace game
