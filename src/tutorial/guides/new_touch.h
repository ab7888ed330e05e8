#pragma once

#include <set>

namespace game {

// Tells a finger that has just come down from one that was already resting. A finger already down when
// `canTouch` turns on counts as new, so a guide can close in the frame it becomes touchable.
class NewTouchDetector {
 public:
  bool canTouch = false;

  // Once a frame; true when a touch began since the last call.
  bool Poll();

 private:
  std::set<int> downTouchs_;
};

}  // namespace game
