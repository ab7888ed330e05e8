#pragma once

#include <any>
#include <cstdint>

#include "framework/windows/window.h"

namespace game {

class GameController;

// The window of a normal level: the board, its controller and the controls around it, all on one level bus.
// There is one for the whole run. It hides when the player leaves, so a level left for home is still on its
// board when the screen opens again.
class InGame : public Component, public IWindow {
 public:
  static constexpr char kPath[] = "InGamePrefabs/InGame";

  // The one level screen; empty until it is first shown.
  static Ref<InGame>& instance();
  // Set before Show: the level was just unlocked, rather than re-entered from home.
  static bool& isFirstEnter();
  // Server time at which the screen last began to open.
  static int64_t& showTime();

  // Opens the screen on the player's current level.
  static Task<> Show(std::any args = {});

  Ref<GameController> gameController;

  bool IsShowGrayBG() const override { return false; }
  // Takes the level's record.
  Task<> OnShowAsync(std::any args) override;
  void End();

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
};

}  // namespace game
