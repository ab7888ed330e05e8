#pragma once

namespace game {

// Where tapping the board's picture leads; the board's `action` as the server sends it.
enum class NotifyJumpType {
  Default = 0,
  Shop = 1,
  VIP = 2,
  Judge = 3,
  Poem = 4,
  Update = 5,
  Long = 6,
  Lottery = 7,
  Decorate = 8,
  RealName = 9,
  NormalLevel = 10,
  BoardActionFestival = 11,
};

}  // namespace game
