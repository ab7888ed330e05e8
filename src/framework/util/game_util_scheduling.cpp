/*
 * Delayed actions become coroutines that wait once and then call the action. The overloads without
 * a host borrow the Updater's proxy, and the Pause type chooses between game time, real time and
 * frames. RunInMainThread takes another way, through the Updater's action queue.
 */
#include "framework/dispatch/updater.h"
#include "framework/util/game_util.h"

namespace game {
namespace {

using Callback = GameUtil::Callback;

// The action is taken by value, so it lives in the coroutine's frame across the wait.
template <class Pause, class Amount>
Routine RunAfter(Component&, Amount amount, Callback action) {
  co_await Pause(amount);
  action();
}

template <class Pause>
TaskHandle RunAfterSeconds(Component* host, float seconds, Callback action) {
  // This comes before the host is looked at, so a delay of 0 runs the action inside the call even
  // with a null host, and the handle returned is empty.
  if (seconds <= 0) {
    action();
    return {};
  }
  return host ? TaskHandle(RunAfter<Pause>(*host, seconds, std::move(action))) : TaskHandle();
}

// Null while the app shuts down, when there is no later.
Component* AppHost() { return Updater::Instance().proxy.get(); }

}  // namespace

TaskHandle GameUtil::RunDelay(float delay, Callback action) {
  return RunAfterSeconds<Delay>(AppHost(), delay, std::move(action));
}

TaskHandle GameUtil::RunDelay(Component& host, float delay, Callback action) {
  return RunAfterSeconds<Delay>(&host, delay, std::move(action));
}

void GameUtil::RunDelayEx(float delay, Callback action, std::vector<TaskHandle>& handles) {
  // With a delay of 0 or less, the action has already run when its empty handle is added.
  handles.push_back(RunDelay(delay, std::move(action)));
}

void GameUtil::RunDelayEx(Component& host, float delay, Callback action, std::vector<TaskHandle>& handles) {
  handles.push_back(RunDelay(host, delay, std::move(action)));
}

TaskHandle GameUtil::RunDelayIgnoreTimeScale(float delay, Callback action) {
  return RunAfterSeconds<RealDelay>(AppHost(), delay, std::move(action));
}

TaskHandle GameUtil::RunDelayIgnoreTimeScale(Component& host, float delay, Callback action) {
  return RunAfterSeconds<RealDelay>(&host, delay, std::move(action));
}

TaskHandle GameUtil::RunNextFrame(int frames, Callback action) {
  Component* host = AppHost();
  return host ? RunNextFrame(*host, frames, std::move(action)) : TaskHandle();
}

TaskHandle GameUtil::RunNextFrame(Component& host, int frames, Callback action) {
  // Unlike the versions in seconds, a count of 0 has no shortcut here and still goes through
  // NextFrame.
  return RunAfter<NextFrame>(host, frames, std::move(action));
}

void GameUtil::RunInMainThread(Callback action) { Updater::Instance().actions.Enqueue(std::move(action)); }

}  // namespace game
