#pragma once

#include "framework/common.h"

namespace game {

// The cash bag on a board cell rocks now and then, to be noticed without nagging.
class TileRedbag : public Component {
 public:
  // One rock, then a rest; starts itself again while the bag exists.
  Task<> PlayAni();

 private:
  void OnCreate() override;
};

}  // namespace game
