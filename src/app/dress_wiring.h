#pragma once

namespace game {

// Joins the dress-up to those who show the player's look: the home screen's panel, the board cells and the
// player's data, which announces the worn set when it reads it.
void WireDress();

}  // namespace game
