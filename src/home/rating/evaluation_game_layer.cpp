/*
 * Asks the player to rate the game. NeedEvaluationGameLayer tells whether to ask; both ways of
 * asking, the window and the direct PresentRate, set the same saved mark, after which it answers
 * false.
 */
#include "home/rating/evaluation_game_layer.h"

#include "data/player_data.h"
#include "engine/animation/tweens.h"
#include "engine/engine.h"
#include "engine/scene/fields.h"
#include "framework/time/time_util.h"
#include "framework/windows/ui_manager.h"
#include "platform_bridge/native_interface.h"

namespace game {
namespace {

constexpr float kOpenScale = 0.5f;
constexpr float kOpenSeconds = 0.2f;

Preferences& Prefs() { return Engine::Instance().preferences(); }
void MarkAsked() { Prefs().SetInt(EvaluationGameLayer::kAskedKey, 1); }

}  // namespace

REGISTER_COMPONENT(EvaluationGameLayer);

bool EvaluationGameLayer::NeedEvaluationGameLayer() {
  // A player created today is not asked yet, even with no mark saved.
  return Prefs().GetInt(kAskedKey, 0) == 0 && !TimeUtil::IsToday(PlayerData::Instance().createAt);
}

void EvaluationGameLayer::PresentRate() {
  NativeInterface::PresentRate();
  MarkAsked();
}

Task<> EvaluationGameLayer::Show() { co_await UIManager::ShowUI(kLayout); }

Task<> EvaluationGameLayer::OnShowAsync(std::any) {
  // Marked on opening, not on a tap, so closing the window without rating also counts as asked,
  // and the tap handler need not mark again.
  MarkAsked();
  node().SetScale(kOpenScale);
  co_await ScaleTo(node(), 1, kOpenSeconds);
}

void EvaluationGameLayer::OnClickEvaluationGame() {
  NativeInterface::PresentRate();
  node().Destroy();
}

void EvaluationGameLayer::OnClickClose() { node().Destroy(); }

void EvaluationGameLayer::Describe(Fields& fields) {
  fields.Action("OnClickEvaluationGame", this, &EvaluationGameLayer::OnClickEvaluationGame);
  fields.Action("OnClickClose", this, &EvaluationGameLayer::OnClickClose);
}

}  // namespace game
