#pragma once

#include "framework/common.h"

namespace game {

// An overlay of the run's area. It is no window: it comes up by its pop-in and goes by its shrinking, which
// wait by the clock, so that hiding it at once meanwhile unwinds nobody. A newer Show or Hide overrules an
// older one still under way.
class ChainOverlay : public Component {
 public:
  Task<> Show();
  Task<> Hide();

 private:
  int ticket_ = 0;
};

}  // namespace game
