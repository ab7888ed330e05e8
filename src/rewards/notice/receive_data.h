#pragma once

#include <string>

#include "engine/render/sprite.h"

namespace game {

// The argument of a reward notice. The base shows only the title; the rest is for the windows built on it.
struct ReceiveData {
  std::string Title_;
  SpritePtr TitleImg;
  int count = 0;
  bool NeedFly = true;
  bool showDouble = false;
};

}  // namespace game
