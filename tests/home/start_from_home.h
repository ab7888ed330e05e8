#pragma once

#include <gtest/gtest.h>

#include "data/player_data.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "home/home.h"
#include "home/notice_board/notify_panel.h"
#include "net/requests/progress.h"
#include "playtest/driver.h"
#include "playtest/popups.h"
#include "puzzle/level/game_controller.h"
#include "puzzle/level/in_game.h"

namespace test {

inline bool HomeIsUp() {
  return game::Home::instance() && game::Home::instance()->node().activeInHierarchy() &&
         engine::Input::Instance().enabled;
}

using playtest::BoardIsUp;

// Passes the player's level on the server, as the level-complete screen does, and moves the player on.
inline void PassOnTheServer(playtest::Driver& driver) {
  game::PlayerData& player = game::PlayerData::Instance();
  game::Requets::PassLevel pass;
  pass.uid = player.uid;
  pass.lvl = player.level;
  pass.combo = 6;
  const auto sent = pass.Send();
  ASSERT_TRUE(driver.WaitFor([&] { return sent->done; }, 5));
  player.level += 1;
}

// The server's announcement greets a player once a day, a moment after the home screen; closed as a player
// would.
inline void CloseBoard(playtest::Driver& driver) {
  driver.Wait(1);
  // Its picture may still be on its way on a busy machine.
  if (game::NotifyPanel::statics().downloading) {
    EXPECT_TRUE(driver.WaitFor([] { return !game::NotifyPanel::statics().downloading; }, 10))
        << "the picture comes";
    driver.Wait(0.5);
  }
  engine::Node* board = engine::Scene::Instance().root().FindDescendant("NotifyPanel");
  if (!board || !board->activeInHierarchy() || !board->parent()) return;
  // A board left beneath another screen is not what a tap at its button would reach.
  const engine::Node* top = nullptr;
  for (const engine::Node& window : board->parent()->children())
    if (window.activeSelf()) top = &window;
  if (top != board) return;
  driver.TapAt(board->FindDescendant("btnClose")->worldPosition());
  driver.Wait(1);
}

// A player past the first level starts, and comes back from a level, on the home screen; its start button
// leads on to the level.
inline void StartFromHome(playtest::Driver& driver) {
  ASSERT_TRUE(driver.WaitFor(HomeIsUp, 30)) << "the home screen comes up";
  CloseBoard(driver);
  driver.Tap("开 始");
}

// The level's way home, and straight back to the level under way.
inline void HomeAndBack(playtest::Driver& driver) {
  driver.Tap("btnHome");
  StartFromHome(driver);
}

// The recruit's draw, as a player takes it: the second sedan once the draw can be tapped, then the way out.
inline void TakeTheBride(playtest::Driver& driver) {
  driver.Wait(1.2);
  driver.Tap("Sedan2/TapBtn");
  driver.Wait(4);
  driver.Tap("OutBtn");
}

}  // namespace test
