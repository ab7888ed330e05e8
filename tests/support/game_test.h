#pragma once

#include <optional>

#include "app/app.h"
#include "app/loading.h"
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

  // Plays frames until the start has loaded the tables and the save. What a test sets up before then, the
  // start would read over; this needs the loading screen, so no first screen.
  void WaitForData() {
    EXPECT_TRUE(driver.WaitFor([] { return Find("Loading").Require<game::Loading>().dataLoaded(); }, 30))
        << "the start loads the tables and the save";
  }

 private:
  game::Options options_;
  std::optional<game::App> app_;
};

}  // namespace test
