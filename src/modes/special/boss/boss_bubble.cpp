#include "modes/special/boss/boss_bubble.h"

#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/scene/fields.h"
#include "framework/sound/sound_effect_manager.h"
#include "framework/util/game_util.h"

namespace game {
namespace {

constexpr float kRunSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(BossBubble);

Task<> BossBubble::Appear() {
  aniBoss->Play("appear", Animator::kForever);
  co_return;
}

Task<> BossBubble::FlyTo(Vec2 worldTarget, std::function<void()> onComplete) {
  SoundEffectManager::instance().PlaySoundEffect("boss_hit", 1, true);
  co_await GameUtil::PlaySkeletonAniAsync(*aniBoss, "disappear");
  aniBoss->Play("move", Animator::kForever);
  KillTweens(node());
  co_await MoveWorldTo(node(), worldTarget, kRunSeconds).SetEase(Ease::OutSine);
  aniBoss->Play("appear", Animator::kForever);
  if (onComplete) onComplete();
}

Task<> BossBubble::Disappear() {
  SoundEffectManager::instance().PlaySoundEffect("boss_hit", 1, true);
  co_await GameUtil::PlaySkeletonAniAsync(*aniBoss, "disappear");
  node().Destroy();
}

void BossBubble::Describe(Fields& fields) { fields.Part("aniBoss", aniBoss); }

}  // namespace game
