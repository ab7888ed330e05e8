/*
 * Plays a boss entrance as two clips in a row: PlayBeginAni starts the first and then polls isEnd,
 * while OnClipDone starts the second together with the move to endPos and, after that clip, raises
 * the flag.
 */
#include "modes/special/boss/boss_level_begin_ani.h"

#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/scene/fields.h"
#include "engine/task/wait.h"
#include "framework/sound/sound_effect_manager.h"

namespace game {
namespace {

constexpr float kShrinkSeconds = 0.3f;
constexpr double kPollSeconds = 0.02;

}  // namespace

REGISTER_COMPONENT(BossLevelBeginAni);

void BossLevelBeginAni::OnClipDone(const std::string& clip) {
  if (clip == "appear") {
    aniBoss->Play("disappear", 1);
    MoveWorldTo(node(), endPos, kShrinkSeconds);
  } else if (clip == "disappear") {
    isEnd = true;
  }
}

Task<> BossLevelBeginAni::PlayBeginAni(Vec2 worldEnd) {
  endPos = worldEnd;
  isEnd = false;
  aniBoss->onComplete.Add(this, &BossLevelBeginAni::OnClipDone);
  SoundEffectManager::instance().PlaySoundEffect("boss_roar", 1, false);
  // A clip that fails to start reports no completion, so the flag is raised here to end the wait
  // below.
  if (!aniBoss->Play("appear", 1)) isEnd = true;
  while (!isEnd) co_await Delay(kPollSeconds);
  node().Destroy();
}

void BossLevelBeginAni::Describe(Fields& fields) { fields.Part("aniBoss", aniBoss); }

}  // namespace game
