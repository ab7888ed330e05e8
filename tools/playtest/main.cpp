#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <iostream>

#include "app/app.h"
#include "engine/core/failure.h"
#include "engine/io/temp_folder.h"
#include "playtest/script.h"
#include "sandbox/game_server.h"

namespace {

using namespace game;

void CutLine(App& app, playtest::Driver& driver, playtest::Line line) {
  using enum playtest::Line;
  using Kind = sandbox::Outcome::Kind;
  sandbox::GameServer* server = app.localServer();
  if (!server) return;
  // A held request would stop virtual time for good; the client's own clock has to end it.
  driver.waitsForWork = line != TimedOut;
  if (line == Up) return server->ClearScripts();
  server->Script({.kind = line == Refused    ? Kind::ConnectionRefused
                          : line == TimedOut ? Kind::TimeOut
                                             : Kind::Outage,
                  .times = 0});
}

void Play(Options options, uint64_t seed, int level) {
  // A script must never play on somebody's real save by accident.
  const TempFolder scratch;
  if (options.dataFolder.empty()) options.dataFolder = scratch.path();

  VirtualClock clock;
  DiskStorage storage;
  App app({options, clock, storage, seed, /*headless=*/true, level});
  playtest::Driver driver(clock);
  driver.Frames();
  playtest::MonkeySetup monkey{.seed = seed};
  monkey.network = [&app, &driver](playtest::Line line) { CutLine(app, driver, line); };
  // An announced update would hold a desktop game on a notice that only a phone can act on.
  if (!options.release.empty()) monkey.refusal = "the monkey plays with no release on offer";
  playtest::RunScript(driver, std::cin, std::cout, monkey);
  app.engine().Quit();
}

}  // namespace

int main(int argc, char** argv) {
  try {
    Options options;
    uint64_t seed = 1;
    int level = 0;
    const auto exitCode =
        ParseOptions(argc, argv, "Plays the game headless, on virtual time", options, [&](CLI::App& parser) {
          parser.add_option("--seed", seed, "Seeds the game's randomness")->type_name("N");
          parser
              .add_option("--level", level,
                          "Plays as a player at level N, with the ranks due by then and ample energy, hints "
                          "and ingots")
              ->type_name("N")
              ->check(CLI::Range(1, 11400));
          parser.footer(playtest::kCommandHelp);
        });
    if (exitCode) return *exitCode;
    Play(options, seed, level);
    if (FailureCount() > 0) throw playtest::Failure("a task failed");
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "playtest: {}\n", error.what());
    return 1;
  }
}
