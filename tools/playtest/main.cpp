/*
 * Runs the game headless and plays a script from standard input against it. main parses the
 * options; Play builds the clock, the app and the driver, which share that clock, and hands
 * RunScript two callbacks for the local server: CutLine for the monkey's outages and ControlServer
 * for the script's own lines. Both callbacks also set the driver's waitsForWork, because a request
 * held open must not stop virtual time. Errors end up in main as exceptions and give exit code 1.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <iostream>
#include <map>
#include <sstream>

#include "app/app.h"
#include "engine/core/clock.h"
#include "engine/core/failure.h"
#include "engine/io/temp_folder.h"
#include "playtest/script.h"
#include "sandbox/game_server.h"
#include "tutorial/guides/guide_monitor.h"

namespace {

using namespace game;

void CutLine(App& app, playtest::Driver& driver, playtest::Line line) {
  using enum playtest::Line;
  using Kind = sandbox::Outcome::Kind;
  // Without a local server an outage is quietly skipped, so the monkey can play on; ControlServer
  // throws instead, since a script asked for it by name.
  sandbox::GameServer* server = app.localServer();
  if (!server) return;
  // A held request would stop virtual time for good; the client's own clock has to end it.
  driver.waitsForWork = line != TimedOut;
  // This clears the scripts set by `server` lines as well, not only the monkey's own.
  if (line == Up) return server->ClearScripts();
  server->Script({.kind = line == Refused    ? Kind::ConnectionRefused
                          : line == TimedOut ? Kind::TimeOut
                                             : Kind::Outage,
                  .times = 0});
}

// A script's `server` line. A silence lets time run while it holds a request, or nothing could be seen of
// the wait; the driver waits for work again once it is cleared.
void ControlServer(App& app, playtest::Driver& driver, const std::string& request) {
  using Kind = sandbox::Outcome::Kind;
  static const std::map<std::string, Kind> kinds{{"outage", Kind::Outage},
                                                 {"refusal", Kind::Refusal},
                                                 {"error", Kind::ServerError},
                                                 {"cut", Kind::EarlyClose},
                                                 {"silence", Kind::Silence}};
  sandbox::GameServer* server = app.localServer();
  if (!server) throw playtest::Failure("the game plays with another server, or none");
  std::istringstream words(request);
  std::string kind, route;
  // A missing second word leaves the route empty, and it is passed on that way.
  words >> kind >> route;
  if (kind == "clear") {
    server->ClearScripts();
    driver.waitsForWork = true;
  } else if (kind == "gift") {
    int type = 0, id = 0, count = 0;
    // Skips the four letters of the word gift, so the request has to begin with it. \"gift 2 5
    // 10\" gives type 2, id 5 and count 10.
    if (!(std::istringstream(request.substr(4)) >> type >> id >> count))
      throw playtest::Failure("expected server gift TYPE ID COUNT");
    server->AddGift(app.account(), type, id, count);
  } else if (kind == "gold-from") {
    int level = 0;
    // The number is read from the second word; a missing one, a word without a leading number and
    // 0 are all refused.
    if (!(std::istringstream(route) >> level) || level < 1)
      throw playtest::Failure("expected server gold-from N");
    server->SetDiamondLevelStart(level);
  } else if (kind == "table-to") {
    int level = 0;
    if (!(std::istringstream(route) >> level) || level < 1)
      throw playtest::Failure("expected server table-to N");
    server->SetAutoLevelStart(level);
  } else if (const auto found = kinds.find(kind); found != kinds.end()) {
    const bool silence = found->second == Kind::Silence;
    // A silence has to last until it is cleared, while the other kinds are scripted for one time.
    server->Script({.kind = found->second, .route = route, .times = silence ? 0 : 1});
    if (silence) driver.waitsForWork = false;
  } else {
    throw playtest::Failure(
        "server takes outage, refusal, error, cut or silence [ROUTE], clear, gift, gold-from or table-to");
  }
}

void Play(Options options, uint64_t seed, int level, bool guides) {
  // A script must never play on somebody's real save by accident.
  const TempFolder scratch;
  // The scratch folder is declared before the app and so outlives it, whichever way this function
  // is left.
  if (options.dataFolder.empty()) options.dataFolder = scratch.path();

  // The app and the driver must get this same clock: the driver advances it, and the game reads
  // its time from it.
  VirtualClock clock;
  DiskStorage storage;
  App app({options, clock, storage, seed, /*headless=*/true, level});
  // Before the start-up hands over to the guides, which read it once.
  if (guides) app.engine().preferences().DeleteKey(GuideMonitor::kSkipKey);
  playtest::Driver driver(clock);
  driver.Frames();
  // The monkey draws from the same seed as the game, so one number repeats both.
  playtest::MonkeySetup monkey{.seed = seed};
  // Holds references to the app and the driver, which both live until after RunScript has
  // returned.
  monkey.network = [&app, &driver](playtest::Line line) { CutLine(app, driver, line); };
  // An announced update would hold a desktop game on a notice that only a phone can act on.
  if (!options.release.empty()) monkey.refusal = "the monkey plays with no release on offer";
  playtest::RunScript(driver, std::cin, std::cout, monkey,
                      [&](const std::string& request) { ControlServer(app, driver, request); });
  // Reached only when the script ran through; a Failure skips it and goes straight to main.
  app.engine().Quit();
}

}  // namespace

int main(int argc, char** argv) {
  // Comes before the options and the game, so that all that follows works in one time zone.
  engine::PinTimeZone();
  try {
    Options options;
    uint64_t seed = 1;
    // 0 means that no --level was given, as the option itself starts at 1.
    int level = 0;
    bool guides = false;
    const auto exitCode =
        ParseOptions(argc, argv, "Plays the game headless, on virtual time", options, [&](CLI::App& parser) {
          parser.add_option("--seed", seed, "Seeds the game's randomness")->type_name("N");
          parser
              .add_option("--level", level,
                          "Plays as a player at level N, with the ranks due by then and ample energy, hints "
                          "and ingots")
              ->type_name("N")
              ->check(CLI::Range(1, 11400));
          parser.add_flag("--guides", guides,
                          "With --level, keeps the one-time guides that are still to come for such a player");
          parser.footer(playtest::kCommandHelp);
        });
    // A value here means that parsing has already settled the run, and no game is started.
    if (exitCode) return *exitCode;
    Play(options, seed, level, guides);
    // A failed task is counted rather than thrown to here, so a script that reached its end can
    // still fail the run.
    if (FailureCount() > 0) throw playtest::Failure("a task failed");
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "playtest: {}\n", error.what());
    return 1;
  }
}
