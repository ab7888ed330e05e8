/*
 * Reads the options, builds the app, runs its main loop until that returns, then quits the engine.
 * A standard exception on the way is printed to stderr and becomes exit code 1.
 */
#include "app/game_main.h"

#include <fmt/format.h>

#include <random>

#include "app/app.h"
#include "engine/core/clock.h"
#include "engine/platform/main_loop.h"

int idiom_puzzle_main(int argc, char** argv) {
  using namespace game;
  engine::PinTimeZone();
  try {
    Options options;
    if (const auto exitCode = ParseOptions(argc, argv, "四字格, a crossword of Chinese idioms", options))
      return *exitCode;
    if (options.dataFolder.empty()) options.dataFolder = DefaultDataFolder();

    const SystemClock clock;
    DiskStorage storage;
    // Declared after the clock and the storage, so it is destroyed before them.
    App app({options, clock, storage, std::random_device()()});
    RunMainLoop(app.engine());
    app.engine().Quit();
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "idiom-puzzle: {}\n", error.what());
    return 1;
  }
}
