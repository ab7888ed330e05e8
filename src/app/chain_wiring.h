#pragma once

namespace game {

// Puts the idiom chain behind the mode menu and the announcement board.
void WireIdiomChain();

}  // namespace game
