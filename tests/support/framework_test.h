#pragma once

#include "engine/task/task.h"
#include "support/engine_test.h"

namespace test {

// An engine whose asset loader is initialised, with the built content and the files of tests/fixtures/.
class FrameworkTest : public EngineTest {
 protected:
  FrameworkTest() { StartLoader(); }

  // Stops a running engine first, as a kill would; the data folder stays.
  void StartEngine();

  // Plays frames until the task has ended, and answers its result.
  template <class T>
  T Await(const engine::Task<T>& task) {
    EXPECT_TRUE(driver.WaitFor([&] { return !task.pending(); })) << "the task never ended";
    return task.result();
  }

 private:
  void StartLoader();
};

}  // namespace test
