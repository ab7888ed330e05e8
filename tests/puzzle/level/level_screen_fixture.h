/*
 * Starts the whole app headless with a fixed seed, waits for the home screen, then opens the level
 * screen and waits until it takes input. Tests derive from this and reach the live controller, bus
 * and player through accessors that look them up on each call, so the level screen must still
 * exist when they are used. Showings and quits are hooked before the screen opens, but starts only
 * afterwards, because the bus belongs to the screen; a start_level fired during the opening is not
 * counted.
 */
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "data/player_data.h"
#include "engine/engine.h"
#include "engine/io/file.h"
#include "framework/events/event_bus.h"
#include "framework/events/game_global.h"
#include "home/start_from_home.h"
#include "puzzle/level/game_controller.h"
#include "puzzle/level/in_game.h"
#include "support/engine_test.h"

namespace game::test {

constexpr int kLevel = 61;

// The real game on a player past the level table, whose level screen is up on a generated board.
class LevelScreenTest : public ::test::PlayTest {
 protected:
  LevelScreenTest() {
    app.emplace(AppSetup{{.dataFolder = dataFolder.path(), .cashBags = false},
                         clock,
                         storage,
                         /*seed=*/1,
                         /*headless=*/true,
                         kLevel});
    Events().OnInGameShowing.Add(&root(), [this] { ++showings; });
    Events().OnLevelQuit.Add(&root(), [this] { ++quits; });
    // The level as a resume opens it, unpaid, so that the tests decide when energy goes.
    EXPECT_TRUE(driver.WaitFor(::test::HomeIsUp, 30)) << "the start opens the home screen";
    InGame::isFirstEnter() = false;
    const Task<> shown = InGame::Show();
    EXPECT_TRUE(driver.WaitFor([&shown] { return !shown.pending(); }, 30));
    WaitForScreen();
    bus().RegisterEvent("start_level", &root(), [this] { ++starts; });
  }

  void WaitForScreen() {
    // The instance is tested first because the checks after it dereference it.
    EXPECT_TRUE(driver.WaitFor(
        [] {
          return InGame::instance() && InGame::instance()->node().activeInHierarchy() &&
                 controller().config() && Input::Instance().enabled;
        },
        30));
  }
  static GameController& controller() { return *InGame::instance()->gameController; }
  static EventBus& bus() { return InGame::instance()->node().Require<EventBus>(); }
  static PlayerData& player() { return PlayerData::Instance(); }
  static std::string SavedBoard() {
    return Engine::Instance().preferences().GetString(std::to_string(controller().config()->id));
  }
  // Reads the file afresh on each call and keeps the properties of the matching lines in file
  // order. A file that can't be read gives an empty list.
  std::vector<Json> Tracked(const std::string& event) const {
    std::vector<Json> found;
    std::istringstream lines(ReadFile(dataFolder.path() / "analytics_events.jsonl").value_or(""));
    for (std::string line; std::getline(lines, line);) {
      Json entry = Json::parse(line);
      if (entry.value("event", "") == event) found.push_back(entry["properties"]);
    }
    return found;
  }

  std::optional<App> app;
  int showings = 0, quits = 0, starts = 0;
};

}  // namespace game::test
