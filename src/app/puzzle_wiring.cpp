#include "app/puzzle_wiring.h"

#include "app/start_up.h"
#include "puzzle/level/in_game.h"
#include "puzzle/level/level_links.h"
#include "rewards/finish/finish_layer.h"
#include "rewards/finish/finish_links.h"

namespace game {
namespace {

Task<> ShowFirstLevel() {
  InGame::isFirstEnter() = true;
  co_await InGame::Show();
}

// Until there is a home screen, home is the level under way: the start and the level-complete screen's home
// button both lead back onto the board. A home screen replaces this one function.
Task<> ShowHome() {
  InGame::isFirstEnter() = false;
  co_await InGame::Show();
}

}  // namespace

void WirePuzzle() {
  StartUpLinks& start = StartUpLinks::Instance();
  start.showFirstLevel = ShowFirstLevel;
  start.showHome = ShowHome;
  LevelLinks::Instance().showFinish = FinishLayer::Show;
  FinishLinks::Instance().showHome = ShowHome;
}

}  // namespace game
