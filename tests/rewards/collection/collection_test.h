#pragma once

#include "app/start_up.h"
#include "support/game_test.h"

namespace game {

// The real game without a first screen, so that a collection window opens by itself over the loading screen.
class CollectionTest : public test::GameTest {
 protected:
  CollectionTest() { Quiet(); }

  void Restart() {
    StartGame();
    Quiet();
  }
  void Look(const std::string& name) {
    driver.Wait(0.7);
    Snap(name);
  }
  // Plays frames until the task has ended, and answers its result.
  template <class T>
  T Await(const engine::Task<T>& task) {
    EXPECT_TRUE(driver.WaitFor([&] { return !task.pending(); })) << "the task never ended";
    return task.result();
  }
  static int OpenWindows() { return Find("gameUI").childCount() - 1; }

 private:
  void Quiet() {
    StartUpLinks::Instance().showHome = nullptr;
    StartUpLinks::Instance().showFirstLevel = nullptr;
    WaitForData();
    driver.Wait(1);
  }
};

}  // namespace game
