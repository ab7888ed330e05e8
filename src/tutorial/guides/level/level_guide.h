#pragma once

#include "framework/common.h"
#include "tutorial/guides/new_touch.h"

namespace game {

class InGame;

// What the wrong-cell and idle guides share: a window that lets touches through to the board, hidden until it
// is placed, over the level screen that it goes with, and ended by a new touch with a short fade.
class LevelGuide : public Component {
 protected:
  void OnCreate() override;
  // Finds the level screen, and without one ends at once.
  void OnStart() override;
  virtual Routine Run() = 0;

  bool ScreenGone() const;
  // Stops listening and fades away; once only.
  void FadeAway();

  Ref<InGame> root_;
  NewTouchDetector touch_;
  bool ending_ = false;
};

}  // namespace game
