#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/start_up.h"
#include "platform_bridge/native_interface.h"
#include "support/engine_test.h"

namespace game::test {

// The first screens that came up, as the start asked for them.
struct FirstScreens {
  int home = 0;
  int level = 0;
  // How long each waits before it is up.
  double seconds = 0;
};

// The real game from its loading screen. Before the first frame a test may put its own companion behind the
// bridge, and the first screens are stand-ins that count how often they were shown.
class StartUpTest : public ::test::PlayTest {
 protected:
  void Start(Options options = {}, NativeInterface::Companion companion = {}, int level = 0,
             bool withScreens = true) {
    Build(std::move(options), std::move(companion), level, withScreens);
    driver.Frames();
  }
  // All but the first frame, so that the test can set the scene first.
  void Build(Options options = {}, NativeInterface::Companion companion = {}, int level = 0,
             bool withScreens = true) {
    if (options.dataFolder.empty()) options.dataFolder = dataFolder.path();
    options.cashBags = false;
    app.reset();
    app.emplace(AppSetup{
        .options = options, .clock = clock, .storage = storage, .seed = 1, .headless = true, .level = level});
    if (companion) NativeInterface::SetCompanion(std::move(companion));
    if (withScreens) {
      LinkScreens();
    } else {
      StartUpLinks::Instance().showHome = nullptr;
      StartUpLinks::Instance().showFirstLevel = nullptr;
    }
  }

  // Answers nothing, not even the permission request.
  static NativeInterface::Companion Silent() {
    return [](std::string_view, const std::optional<std::string>&) { return std::string(); };
  }

  static FirstScreens& screens() { return Singleton<FirstScreens>(); }
  static int shown() { return screens().home + screens().level; }

  static bool HasLoadingScreen() { return TryFind("Loading") != nullptr; }
  static engine::Node* TryFind(const std::string& name);

  // The steps of the "login" events in the analytics file, in order.
  std::vector<std::string> LoginSteps() const { return LoginSteps(dataFolder.path()); }
  static std::vector<std::string> LoginSteps(const std::filesystem::path& folder);

  std::optional<App> app;

 private:
  static void LinkScreens();
};

// A companion that answers as the phone side would, through messages on a later frame.
struct CompanionDouble {
  std::string permission = "true";
  std::string hasRecord = "false";
  // What came in, in order.
  std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();

  NativeInterface::Companion Behind() const;
};

}  // namespace game::test
