#include "app/puzzle_wiring.h"

#include "app/start_up.h"
#include "framework/events/game_global.h"
#include "framework/windows/ui_manager.h"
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

// In the long frame that builds the level's screen, rather than in the frame of the level's end.
void ReadFinishWithTheLevel(InGame& /*screen*/) { UIManager::Preload(FinishLayer::kPath); }

}  // namespace

void WirePuzzle() {
  StartUpLinks& start = StartUpLinks::Instance();
  start.showFirstLevel = ShowFirstLevel;
  LevelLinks::Instance().showFinish = FinishLayer::Show;
  LevelLinks::Instance().showTutorial = TutorialPanel::Show;
  Events().OnInGameShowing.Add(&ReadFinishWithTheLevel);
}

}  // namespace game
