#include "app/puzzle_wiring.h"

#include "app/start_up.h"
#include "puzzle/level/in_game.h"

namespace game {
namespace {

Task<> ShowFirstLevel() {
  InGame::isFirstEnter() = true;
  co_await InGame::Show();
}

// Until there is a home screen, the start goes straight back to the level under way.
Task<> ShowLevelForHome() {
  InGame::isFirstEnter() = false;
  co_await InGame::Show();
}

}  // namespace

void WirePuzzle() {
  StartUpLinks& start = StartUpLinks::Instance();
  start.showFirstLevel = ShowFirstLevel;
  start.showHome = ShowLevelForHome;
}

}  // namespace game
