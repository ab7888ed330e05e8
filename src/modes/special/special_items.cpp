/*
 * Runs a prize on two animators and the tweens of its node: Appear plays the resting figure and
 * pops it up, FlyTo swaps it for the lit one, moves the node and reports the landing. Both first
 * stop whatever is still running. The derived types differ only in their style and in the part
 * names they bind.
 */
#include "modes/special/special_items.h"

#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/scene/fields.h"
#include "framework/sound/sound_effect_manager.h"

namespace game {
namespace {

constexpr float kPopSeconds = 0.3f;
constexpr double kLightUpSeconds = 0.3;
constexpr float kFlightSeconds = 0.75f;

}  // namespace

REGISTER_COMPONENT(Gold);
REGISTER_COMPONENT(Festival);
REGISTER_COMPONENT(FireworkBubble);

void PrizeBubble::StopAll() {
  rest_->Stop();
  light_->Stop();
  KillTweens(node());
}

Task<> PrizeBubble::Pop() {
  // Set to zero each time, so that a repeated Appear pops from nothing, whatever scale a stopped
  // tween left behind.
  node().scale = {0, 0};
  co_await ScaleTo(node(), originScale, kPopSeconds).SetEase(Ease::OutBack);
}

Task<> PrizeBubble::Appear() {
  StopAll();
  if (style_.switchesLight) light_->node().SetActive(false);
  rest_->node().SetActive(true);
  rest_->Play("idle", Animator::kForever);
  if (style_.waitsForPop) {
    co_await Pop();
  } else {
    Pop();
  }
}

Task<> PrizeBubble::FlyTo(Vec2 worldTarget, std::function<void()> onComplete) {
  StopAll();
  rest_->node().SetActive(false);
  if (style_.switchesLight) light_->node().SetActive(true);
  light_->Play("light1", 1);
  // The move waits for this, so the landing and onComplete come about 1.05 s after the call.
  co_await Delay(kLightUpSeconds);
  light_->Play("light2", Animator::kForever);
  co_await MoveWorldTo(node(), worldTarget, kFlightSeconds).SetEase(Ease::OutSine);
  light_->Play("light3", 1);
  SoundEffectManager::instance().PlaySoundEffect("prize_land", 1, true);
  if (onComplete) onComplete();
}

Task<> PrizeBubble::Disappear() {
  // FlyTo leaves the landed prize in place; it goes only when this is called.
  node().Destroy();
  co_return;
}

void Gold::Describe(Fields& fields) {
  fields.Part("aniGold", rest_);
  fields.Part("aniGoldLight", light_);
  fields.Value("originScale", originScale);
}

void Festival::Describe(Fields& fields) {
  fields.Part("aniIdle", rest_);
  fields.Part("aniLight", light_);
  fields.Value("originScale", originScale);
}

void FireworkBubble::Describe(Fields& fields) {
  fields.Part("aniGold", rest_);
  fields.Part("aniGoldLight", light_);
  fields.Value("originScale", originScale);
}

}  // namespace game
