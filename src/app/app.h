#pragma once

#include <future>

#include "app/debug/developer_settings.h"
#include "app/options.h"
#include "engine/engine.h"
#include "engine/io/folder_lock.h"
#include "framework/common.h"

namespace sandbox {
class GameServer;
}

namespace game {

// What the program, or a test in its place, gives the game. The clock and the storage must outlive the App.
struct AppSetup {
  Options options;
  const Clock& clock;
  Storage& storage;
  uint64_t seed = 0;
  bool headless = false;
  // Above 0, the game starts as a player at this level, on its server and in the save alike (playtest).
  int level = 0;
  std::filesystem::path contentFolder = BuiltInContentFolder();
};

// One run of the game. It owns everything, so a test can build, stop and rebuild the game in one process.
class App {
 public:
  // Throws std::runtime_error, with one line for the player and before any save is touched, when the content
  // is missing, the data folder is unwritable or in use, or there is no display.
  explicit App(const AppSetup& setup);
  ~App();

  Engine& engine() { return engine_; }
  // The root of the game server that this run talks to, ending in "/"; empty when it plays offline.
  const std::string& serverUrl() const { return serverUrl_; }
  // The server that runs inside this process unless another or none was asked for; null otherwise.
  sandbox::GameServer* localServer() { return localServer_.get(); }
  // The account that this device logs in with, as the game server knows it.
  const std::string& account() const { return account_; }

 private:
  std::future<std::unique_ptr<sandbox::GameServer>> StartLocalServer(const AppSetup& setup);
  void ChooseServer(const AppSetup& setup);
  void StartAtLevel(const AppSetup& setup, const std::string& account);

  std::filesystem::path contentFolder_;
  FolderLock lock_;
  // Read once, for the debug panel and the game's own server.
  DeveloperSettings developer_;
  // The game's own server starts while the window opens.
  std::future<std::unique_ptr<sandbox::GameServer>> serverStart_;
  Engine engine_;
  // Stops before the engine goes, as a server would that the game merely loses.
  std::unique_ptr<sandbox::GameServer> localServer_;
  std::string serverUrl_;
  std::string account_;
};

}  // namespace game
