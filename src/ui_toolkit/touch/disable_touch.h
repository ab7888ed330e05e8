#pragma once

#include "engine/input/input.h"
#include "framework/common.h"

namespace game {

// Switches touch off for as long as it lives. Scopes are not counted: the first one to end switches touch
// back on, so that a button's own scope does not hold up the window that it opened.
class [[nodiscard]] DisableTouch {
 public:
  DisableTouch() { SetTouch(false); }
  ~DisableTouch() {
    if (!disposed_) Dispose();
  }
  DisableTouch(const DisableTouch&) = delete;
  DisableTouch& operator=(const DisableTouch&) = delete;

  // Ends the scope early.
  void Dispose() {
    disposed_ = true;
    SetTouch(true);
  }

 private:
  static void SetTouch(bool on) {
    if (Input::Exists()) Input::Instance().enabled = on;
  }

  bool disposed_ = false;
};

}  // namespace game
