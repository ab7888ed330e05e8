#pragma once

#include <chrono>
#include <future>
#include <type_traits>
#include <utility>

#include "engine/engine.h"
#include "engine/task/task.h"
#include "engine/task/wait.h"

namespace engine {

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
