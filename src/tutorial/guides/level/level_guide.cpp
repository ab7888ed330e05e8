/*
 * Takes a level guide from its hidden start to its fade-out: OnStart looks up the level screen
 * before Run may use it, and `ending_` keeps a second fade from starting.
 */
#include "tutorial/guides/level/level_guide.h"

#include "puzzle/level/in_game.h"
#include "tutorial/guides/guide_shape.h"

namespace game {

void LevelGuide::OnCreate() {
  node().alpha = 0;
  node().touchable = false;
}

void LevelGuide::OnStart() {
  root_ = FindUnderRoot<InGame>();
  if (ScreenGone()) {
    node().Destroy();
    return;
  }
  Run();
}

bool LevelGuide::ScreenGone() const { return HostGone(root_); }

void LevelGuide::FadeAway() {
  if (ending_) return;
  ending_ = true;
  touch_.canTouch = false;
  FadeOutThenDestroy(node(), node());
}

}  // namespace game
