#pragma once

namespace game {

// Hands the companion's purchase messages, the payment chooser and the membership offer of the ads to the
// shop's side of the game.
void WireShop();

}  // namespace game
