#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace game {

// The event that the game server inside the program runs.
enum class RunningEvent { None, Spring, Festival };

// The phone the desktop program presents itself as, over the companion stand-in; None runs as a desktop.
enum class Platform { Android, Ios, None };

struct Options {
  // Empty unless given.
  std::filesystem::path dataFolder;
  // The root of another game server; empty for the one that the game starts inside itself.
  std::string server;
  // Plays with no server at all.
  bool offline = false;
  RunningEvent event = RunningEvent::None;
  // A content release, as the release tool lays it out, that the server inside the program offers.
  std::filesystem::path release;
  // Bytes a second at which it is sent, as over a slow line; 0 for at once.
  uint64_t releasePace = 0;
  Platform platform = Platform::Android;
  // Whether the server inside the program hands out cash bags; tests of other features turn it off.
  bool cashBags = true;
  // Whether a new player is shown around by the one-time guides; tests of other features turn it off.
  bool guides = true;
};

// Reads the command line into `options`; a tool adds options of its own through `extend`. Answers an exit
// code when the program should end at once: after --help or --version, or after a one-line error.
std::optional<int> ParseOptions(int argc, const char* const* argv, const std::string& description,
                                Options& options, const std::function<void(CLI::App&)>& extend = {});

// The player's XDG data folder. Throws std::runtime_error when the environment names none.
std::filesystem::path DefaultDataFolder();
// The content that was built along with the running program.
std::filesystem::path BuiltInContentFolder();

}  // namespace game
