/*
 * Tells whether the level screen is ready for play and clears windows that stand in front of it.
 * ClearPopups examines the live scene anew on each turn, handles the first kind it recognises with
 * one tap at most, and so works through windows that follow one another.
 */
#include "playtest/popups.h"

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "framework/windows/ui_root.h"
#include "puzzle/level/game_controller.h"
#include "puzzle/level/in_game.h"

namespace playtest {

using engine::Node;

bool BoardIsUp() {
  const game::InGame* screen = game::InGame::instance().get();
  return screen && screen->node().activeInHierarchy() && screen->gameController->config() &&
         engine::Input::Instance().enabled;
}

void ClearPopups(Driver& driver, double pause) {
  // Bounds the looks, each with its pause: with a pause of 1 second, eight looks wait at least 8
  // seconds. After the eighth it returns without looking again.
  constexpr int kMostPopups = 8;
  Node& root = engine::Scene::Instance().root();
  for (int i = 0; i < kMostPopups; ++i) {
    driver.Wait(pause);
    const Node* top = game::UIRoot::TopWindow();
    if (driver.Sees("提前关闭")) {
      driver.Tap("提前关闭");
    } else if (Node* notice = root.FindDescendant("FullVideoTipPanel")) {
      Node* reject = notice->FindDescendant("btnReject");
      // The reject button is tapped by name just while it is active; otherwise btnClose is.
      driver.Tap(reject && reject->activeInHierarchy() ? "btnReject" : "btnClose");
    } else if (root.FindDescendant("commonConfirm")) {
      driver.Tap("btnCancel");
    } else if (root.FindDescendant("BoxPanel") || root.FindDescendant("ItemReceiveLayer")) {
      driver.Tap("btnNormal");
    } else if (top && top->name.starts_with("RedBag")) {
      // The button is sought inside the top window and tapped by position, so a btnClose elsewhere
      // in the scene is not picked. While it is missing or inactive the turn passes without a tap.
      Node* close = const_cast<Node*>(top)->FindDescendant("btnClose");
      if (close && close->activeInHierarchy()) driver.TapAt(close->worldPosition());
    } else if (root.FindDescendant("PreviewReward")) {
      driver.Tap("知道了");
    } else {
      return;
    }
  }
}

}  // namespace playtest
