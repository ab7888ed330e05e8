#pragma once

namespace game {

// Lets the home screen open the companions' draw and book, the rank lists and the leaderboards.
void WireBooks();

}  // namespace game
