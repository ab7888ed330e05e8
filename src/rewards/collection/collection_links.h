#pragma once

#include <functional>

#include "framework/common.h"

namespace game {

// What the collections need of the features above them, filled in by the app. An empty link is skipped.
struct CollectionLinks {
  static CollectionLinks& Instance() { return Singleton<CollectionLinks>(); }

  // The home hub, which a confirmed chip flies across, and its collection button, where it lands. Without
  // either the chip does not fly.
  std::function<Ref<Node>()> homeHub;
  std::function<Ref<Node>()> collectBtn;
  // The reward popup for a story's energy, flying to the home hub's energy bar; the energy is granted already.
  std::function<void(int energy)> showEnergyReward;
  // Reopens the mode menu if it was open before the scratch card.
  std::function<void()> reShowMenu;
};

}  // namespace game
