#pragma once

#include <optional>

#include "app/app.h"
#include "support/engine_test.h"

namespace test {

// The real game, headless.
class GameTest : public PlayTest {
 protected:
  GameTest() { StartGame(); }

  // Stops a running game first, as a kill would; the data folder stays.
  void StartGame() {
    app_.emplace(game::AppSetup{{dataFolder.path()}, clock, storage, /*seed=*/1, /*headless=*/true});
    driver.Frames();
  }

 private:
  std::optional<game::App> app_;
};

}  // namespace test
