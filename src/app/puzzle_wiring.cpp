#include "app/puzzle_wiring.h"

#include "app/start_up.h"
#include "puzzle/level/in_game.h"
#include "puzzle/level/level_links.h"
#include "rewards/finish/finish_layer.h"

namespace game {
namespace {

Task<> ShowFirstLevel() {
  InGame::isFirstEnter() = true;
  co_await InGame::Show();
}

}  // namespace

void WirePuzzle() {
  StartUpLinks& start = StartUpLinks::Instance();
  start.showFirstLevel = ShowFirstLevel;
  LevelLinks::Instance().showFinish = FinishLayer::Show;
}

}  // namespace game
