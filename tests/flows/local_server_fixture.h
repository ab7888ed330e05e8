#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "app/app.h"
#include "sandbox/game_server.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace game::test {

// The local server on the test's virtual clock, and a device of the real game that talks to it; a device
// started again is a new run on the same data, or another device on another folder.
class LocalServerTest : public ::test::PlayTest {
 protected:
  // Bags stay away unless a test is about them, so that their popup holds up no other feature.
  explicit LocalServerTest(bool cashBags = false) {
    const engine::Clock& time = clock;
    url = server.Start(
        {.dataFolder = serverFolder.path(),
         .tablesFolder = BuiltInContentFolder() / "Assets/Res/Configs",
         .cashBags = cashBags,
         .clock =
             [&time] {
               return std::chrono::floor<std::chrono::seconds>(time.Now()).time_since_epoch().count();
             },
         .seed = 1});
  }

  // The one-time guides stay away, as in every test that is not about them.
  void StartDevice(const std::filesystem::path& folder) {
    device.reset();
    device.emplace(AppSetup{{.dataFolder = folder, .server = url, .guides = false},
                            clock,
                            storage,
                            /*seed=*/1,
                            /*headless=*/true});
    driver.Frames();
  }

  ::test::TempFolder serverFolder;
  sandbox::GameServer server;
  std::string url;
  std::optional<App> device;
};

}  // namespace game::test
