#pragma once

namespace game {

// Connects the collections (story chips, word book) to the start and to the player's data.
void WireCollections();

}  // namespace game
