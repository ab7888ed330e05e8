#pragma once

#include <string>

#include "framework/common.h"

namespace game {

// Saves a picture of the screen, stamped with the game's seal.
class ScreenShoter : public Component {
 public:
  // The latest to be created.
  static Ref<ScreenShoter> instance() { return Singleton<Ref<ScreenShoter>>(); }

  // Answers the file's path, which is the same every time. Fails when the file cannot be written.
  Task<std::string> CaptureScreenShot();

 private:
  void OnCreate() override { Singleton<Ref<ScreenShoter>>() = this; }
};

}  // namespace game
