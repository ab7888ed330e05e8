#pragma once

#include <optional>

#include "app/app.h"
#include "support/engine_test.h"

namespace test {

// The real game, headless.
class GameTest : public PlayTest {
 protected:
  // The data folder is always the test's own.
  explicit GameTest(game::Options options = {}) : options_(std::move(options)) { StartGame(); }

  // Stops a running game first, as a kill would; the data folder stays.
  void StartGame() {
    options_.dataFolder = dataFolder.path();
    options_.cashBags = false;
    options_.guides = false;
    app_.emplace(game::AppSetup{options_, clock, storage, /*seed=*/1, /*headless=*/true});
    driver.Frames();
  }

  game::App& app() { return *app_; }

 private:
  game::Options options_;
  std::optional<game::App> app_;
};

}  // namespace test
