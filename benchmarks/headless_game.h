#pragma once

#include <stdexcept>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/storage.h"
#include "engine/io/temp_folder.h"
#include "engine/task/task.h"

namespace bench {

// An engine on virtual time with the built content and its asset loader ready, as the game has them at
// start-up.
class HeadlessGame {
 public:
  HeadlessGame();

  // Plays frames of the loader's polling interval until the task ends, and answers its result.
  template <class T>
  T Await(const engine::Task<T>& task) {
    while (task.pending()) Frame();
    return task.result();
  }

  int frames() const { return frames_; }

 private:
  void Frame();

  // The absent level records are logged on every load; a benchmark prints only its figures.
  engine::LogCapture quiet_{[](engine::LogLevel, std::string_view) {}};
  engine::TempFolder data_;
  engine::VirtualClock clock_;
  engine::DiskStorage storage_;
  engine::Engine engine_;
  int frames_ = 0;
};

}  // namespace bench
