#pragma once

#include <array>
#include <string>

namespace game {

class OnlineConf;

// One entry of the mode menu: the button it is in the layout, where the server opens it, and the page that
// analytics calls it.
struct MenuEntry {
  const char* button;
  int startLevel;
  const char* page;

  // Open only once the player is past the start level.
  bool OpenAt(int level) const { return level > startLevel; }
  std::string LockText() const;
};

enum class MenuMode { Challenge, Poem, Judge, IdiomChain };

// The four entries, in MenuMode order, with their start levels read afresh.
std::array<MenuEntry, 4> MenuEntries(const OnlineConf& conf);

}  // namespace game
