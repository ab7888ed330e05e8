#include "app/puzzle_wiring.h"

#include "app/start_up.h"
#include "puzzle/level/in_game.h"
#include "puzzle/level/level_links.h"
#include "rewards/finish/finish_layer.h"
#include "tutorial/how_to_play/tutorial_panel.h"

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
  LevelLinks::Instance().showTutorial = TutorialPanel::Show;
}

}  // namespace game
