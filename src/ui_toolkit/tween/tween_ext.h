#pragma once

#include "engine/animation/tweens.h"
#include "framework/common.h"

namespace game::TweenExt {

// `co_await tween` as a task of its own. If the tween is killed, the wait and whatever awaits it are unwound.
inline Task<> WaitForCompletionAsync(Tween tween) { co_await tween; }

// Ends when the tween does, whether it completed or was killed.
inline Task<> WaitForCompletionSafeKill(Tween tween) { co_await Regardless(WaitForCompletionAsync(tween)); }

// A timer that KillTweens(target) cancels.
inline Tween DODummy(Object& target, float seconds) { return Timer(target, seconds); }

}  // namespace game::TweenExt
