#pragma once

#include <chrono>
#include <future>
#include <thread>
#include <type_traits>
#include <utility>

#include "engine/engine.h"
#include "engine/task/task.h"
#include "engine/task/wait.h"

namespace engine {

// Starts `work` on a thread of its own, for a caller that polls the future itself. The future is ready, with
// the result or what `work` threw, before the work stops counting as under way, so that a driver that waits
// for the engine's work finds it ready in the next frame. `work` must touch nothing that the game's thread
// may touch meanwhile, and may outlive its caller.
template <class Work>
std::future<std::invoke_result_t<Work&>> StartOffThread(Work work) {
  std::promise<std::invoke_result_t<Work&>> promise;
  std::future<std::invoke_result_t<Work&>> result = promise.get_future();
  std::thread([work = std::move(work), promise = std::move(promise),
               busy = Engine::Instance().BeginBackgroundWork()]() mutable {
    try {
      promise.set_value(work());
    } catch (...) {
      promise.set_exception(std::current_exception());
    }
    busy.reset();
  }).detach();
  return result;
}

// Runs `work` on a thread of its own and answers its result a frame or more later, so that a long decode
// does not hold up a frame. `work` must touch nothing that the game's thread may touch meanwhile. A virtual
// clock stands still while it runs.
template <class Work>
Task<std::invoke_result_t<Work&>> OffThread(Work work) {
  std::future<std::invoke_result_t<Work&>> done =
      std::async(std::launch::async,
                 [work = std::move(work), busy = Engine::Instance().BeginBackgroundWork()]() mutable {
                   auto result = work();
                   busy.reset();
                   return result;
                 });
  // At least a frame on, however fast the work, so that a caller's next steps always come first.
  do {
    co_await NextFrame();
  } while (done.wait_for(std::chrono::seconds(0)) != std::future_status::ready);
  co_return done.get();
}

}  // namespace engine
