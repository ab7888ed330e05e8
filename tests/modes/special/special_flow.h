#pragma once

#include <optional>

#include "app/app.h"
#include "home/start_from_home.h"
#include "modes/special/special_level_manager.h"
#include "playtest/driver.h"
#include "puzzle/board/groups/tile_actor_group.h"
#include "puzzle/board/tiles_manager.h"
#include "puzzle/level/game_controller.h"
#include "puzzle/level/in_game.h"
#include "support/engine_test.h"

namespace game::test {

// The real game against its own server, started as a player on the given level, with the given event.
class SpecialFlow : public ::test::PlayTest {
 protected:
  // Stops a running game first, as a kill would; the data folder stays.
  void StartGame(int level, RunningEvent event = RunningEvent::None) {
    app.reset();
    app.emplace(AppSetup{.options = {.dataFolder = dataFolder.path(), .event = event, .cashBags = false},
                         .clock = clock,
                         .storage = storage,
                         .seed = 1,
                         .headless = true,
                         .level = level});
    driver.Frames();
  }
  void WaitForBoard() {
    ASSERT_TRUE(driver.WaitFor(::test::BoardIsUp, 30));
    driver.Wait(1);
  }
  static TilesManager& board() { return *InGame::instance()->gameController->tilesManager; }
  static ISpecialLevelPerformanceBase* performer() { return SpecialLevelManager::Instance().performance(); }
  // The items on the board's special layer.
  static int ItemsShown() { return static_cast<int>(board().groupSpecial->children().size()); }

  // Fills the idiom's waiting cells with their characters by taps, as a player would.
  void SolveIdiom(const TileActorGroup& idiom);

  std::optional<App> app;
};

}  // namespace game::test
