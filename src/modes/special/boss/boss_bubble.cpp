/*
 * Plays the beast's clips around its moves. Each hit awaits the "disappear" clip before anything
 * else happens, so a run or a removal never cuts the cry short. Both the first placing and every
 * run pass through OnScreen, and the looping "appear" clip is the resting state.
 */
#include "modes/special/boss/boss_bubble.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/scene/fields.h"
#include "framework/sound/sound_effect_manager.h"
#include "framework/util/game_util.h"

namespace game {
namespace {

constexpr float kRunSeconds = 0.5f;
// Half the beast's width and the screen's: it sits beside a cell's corner, and on an edge cell it would hang
// off the screen.
constexpr float kHalfWidth = 48;
constexpr float kHalfScreen = 320;

// Only x is limited, to between -272 and 272 around a centre of 0: a target at 300 becomes 272.
Vec2 OnScreen(Vec2 at) {
  return {std::clamp(at.x, kHalfWidth - kHalfScreen, kHalfScreen - kHalfWidth), at.y};
}

}  // namespace

REGISTER_COMPONENT(BossBubble);

Task<> BossBubble::Appear() {
  node().SetWorldPosition(OnScreen(node().worldPosition()));
  aniBoss->Play("appear", Animator::kForever);
  co_return;
}

Task<> BossBubble::FlyTo(Vec2 worldTarget, std::function<void()> onComplete) {
  SoundEffectManager::instance().PlaySoundEffect("boss_hit", 1, true);
  co_await GameUtil::PlaySkeletonAniAsync(*aniBoss, "disappear");
  aniBoss->Play("move", Animator::kForever);
  // An earlier run is dropped so that it cannot pull against the new one.
  KillTweens(node());
  co_await MoveWorldTo(node(), OnScreen(worldTarget), kRunSeconds).SetEase(Ease::OutSine);
  aniBoss->Play("appear", Animator::kForever);
  // Called only after the run has ended and the resting clip has started.
  if (onComplete) onComplete();
}

Task<> BossBubble::Disappear() {
  SoundEffectManager::instance().PlaySoundEffect("boss_hit", 1, true);
  co_await GameUtil::PlaySkeletonAniAsync(*aniBoss, "disappear");
  node().Destroy();
}

void BossBubble::Describe(Fields& fields) { fields.Part("aniBoss", aniBoss); }

}  // namespace game
