#pragma once

#include <optional>

#include "app/app.h"
#include "data/player_data.h"
#include "engine/engine.h"
#include "engine/render/bitmap.h"
#include "home/home.h"
#include "home/home_links.h"
#include "home/start_from_home.h"
#include "puzzle/level/in_game.h"
#include "support/analytics_catalogue.h"
#include "support/engine_test.h"
#include "support/tracked_events.h"

namespace game::test {

// The real game and its own server, on a player at `level`, who starts on the home screen. The server hands
// out cash bags only to tests about them.
class HomeTest : public ::test::PlayTest {
 protected:
  explicit HomeTest(int level = 60, bool cashBags = false) {
    app.emplace(AppSetup{{.dataFolder = dataFolder.path(), .cashBags = cashBags},
                         clock,
                         storage,
                         /*seed=*/1,
                         /*headless=*/true,
                         level});
    WaitForHome();
  }
  ~HomeTest() override {
    ::test::ExpectCatalogued(dataFolder.path());
    HomeLinks::Instance() = {};
  }

  void WaitForHome() {
    EXPECT_TRUE(driver.WaitFor([] { return Shows(home()) && Input::Instance().enabled; }, 30))
        << "the home screen comes up";
    CloseBoard();
  }
  void CloseBoard() { ::test::CloseBoard(driver); }
  void WaitForLevel() {
    EXPECT_TRUE(driver.WaitFor(
        [] { return InGame::instance() && Shows(InGame::instance()->node()) && Input::Instance().enabled; },
        30))
        << "the level screen comes up";
  }
  // Reads the player's data again, as after a change from the server.
  void Refresh() {
    home()->RefreshAll();
    driver.Wait(0.5);
  }

  // The mean brightness, 0 to 255, of the screen's part between those fractions of its width and height,
  // from the top left, as drawn now.
  static double Brightness(float left, float top, float right, float bottom) {
    const Bitmap picture = Engine::Instance().Capture();
    double sum = 0;
    int count = 0;
    for (int y = static_cast<int>(top * picture.height); y < static_cast<int>(bottom * picture.height); ++y) {
      for (int x = static_cast<int>(left * picture.width); x < static_cast<int>(right * picture.width); ++x) {
        const Pixel& p = picture.at(x, y);
        sum += (p.r + p.g + p.b) / 3.0;
        ++count;
      }
    }
    return count ? sum / count : 0;
  }

  // The properties of each `event` sent so far, oldest first.
  std::vector<nlohmann::json> Tracked(const std::string& event) const {
    return ::test::TrackedEvents(dataFolder.path(), event);
  }

  static bool Shows(const Ref<Home>& screen) { return screen && Shows(screen->node()); }
  static bool Shows(const Node& node) { return node.activeInHierarchy(); }
  static bool Shows(const std::string& name) { return Find(name).activeInHierarchy(); }
  static Ref<Home>& home() { return Home::instance(); }
  static PlayerData& player() { return PlayerData::Instance(); }

  std::optional<App> app;
};

}  // namespace game::test
