#pragma once

#include <string>

#include "framework/common.h"

namespace game {

// What the dress-up panel and those who show the player's look say to each other. One set for the run.
struct DressEvents {
  static DressEvents& Instance() { return Singleton<DressEvents>(); }

  // Opens (true) or closes (false) the panel from outside.
  Signal<bool> OnDressState;
  // A type button was pressed: the type, and whether the panel slides in.
  Signal<const std::string&, bool> OnDressType;
  // An item was picked: its type and id.
  Signal<const std::string&, int> OnDressItem;
  // The item shown for a type changed, by a pick or by a read of the worn set. The scenery, the home and
  // the board cells listen.
  Signal<const std::string&, int> OnDressChange;
  // The panel opened (true) or has finished closing (false).
  Signal<bool> OnViewChange;
};

}  // namespace game
