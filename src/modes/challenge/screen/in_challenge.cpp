/*
 * Runs the challenge screen and its top bar. OnShowAsync notes the opening time, starts the board
 * from the record it is given and fades the screen in; End switches the gaming flag and the music
 * back and destroys the node. The bar shares that opening time through showTime, and reaches the
 * level over the event bus.
 */
#include "modes/challenge/screen/in_challenge.h"

#include <memory>

#include "config/tables/conf_first.h"
#include "engine/animation/tweens.h"
#include "engine/scene/fields.h"
#include "framework/events/event_bus.h"
#include "framework/events/game_global.h"
#include "framework/sound/sound_effect_manager.h"
#include "framework/time/time_util.h"
#include "framework/windows/ui_manager.h"
#include "modes/challenge/state/challenge_data.h"
#include "puzzle/level/game_controller.h"
#include "puzzle/level/level_bus.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {
namespace {

constexpr float kFadeIn = 0.5f;
// Seconds, so 1800; from there on the caption stops counting.
constexpr int64_t kLongest = 30 * 60;

struct ShowClock {
  int64_t time = 0;
};

}  // namespace

REGISTER_COMPONENT(InChallenge);
REGISTER_COMPONENT(ChallengeHeadBar);

// One value for the whole process, which lets the head bar read it without a reference to the
// screen.
int64_t& InChallenge::showTime() { return Singleton<ShowClock>().time; }

Task<> InChallenge::Show(std::any args) {
  co_await UIManager::ShowUI(Ref<Component>(), kPath, std::move(args));
}

Task<> InChallenge::OnShowAsync(std::any args) {
  SoundEffectManager::instance().PlaySoundEffect_Loop("bg_game", 1);
  GameGlobal::Instance().isGaming = true;
  // The cast needs exactly this shared_ptr type; an empty or different std::any throws
  // std::bad_any_cast.
  auto record = std::any_cast<std::shared_ptr<ConfFirstCustom>>(std::move(args));
  showTime() = TimeUtil::ServerTime();
  gameController->StartChallenge(std::move(record));
  cg->alpha = 0;
  co_await FadeTo(*cg, 1, kFadeIn);
}

void InChallenge::End() {
  GameGlobal::Instance().isGaming = false;
  SoundEffectManager::instance().PlaySoundEffect_Loop("bg_main", 1);
  node().Destroy();
}

void InChallenge::Describe(Fields& fields) {
  fields.Part("cg", cg);
  fields.Part("gameController", gameController);
  fields.Action("End", this, &InChallenge::End);
}

std::string ChallengeHeadBar::DurationText(int64_t elapsed) {
  // 1799 seconds are still formatted as a time, 1800 already give the fixed text.
  if (elapsed >= kLongest) return "用时:超过30分";
  return "用时:" + TimeUtil::FormatTimeString1(elapsed, false);
}

void ChallengeHeadBar::OnCreate() {
  eventBus = LevelBus(eventBus, *this);
  // Nothing sets finishing_ back, so home stays off for the rest of this bar's life.
  if (eventBus) eventBus->RegisterEvent("game_ending", this, [this] { finishing_ = true; });
}

void ChallengeHeadBar::OnUpdate() {
  const int64_t elapsed = TimeUtil::ServerTime() - ChallengeData::Instance().info.startTime;
  std::string text = DurationText(elapsed);
  // Updates come far more often than the text changes, so the label is touched only for a new
  // text.
  if (text == shown_) return;
  shown_ = std::move(text);
  durationLabel->SetText(shown_);
}

void ChallengeHeadBar::OnClickHome() {
  // Opened at second 100, a tap at 101 is dropped and one at 102 passes.
  if (finishing_ || TimeUtil::ServerTime() - InChallenge::showTime() <= kHomeGuardSeconds) return;
  if (eventBus) eventBus->FireEvent("back_home");
}

void ChallengeHeadBar::Describe(Fields& fields) {
  fields.Value("eventBus", eventBus);
  fields.Part("durationLabel", durationLabel);
  fields.Action("OnClickHome", this, &ChallengeHeadBar::OnClickHome);
}

}  // namespace game
