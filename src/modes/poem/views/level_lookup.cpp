/*
 * Finds the pieces of the live level by index or position, and gives null when no level object
 * exists. The pointers are borrowed from the level.
 */
#include "modes/poem/views/level_lookup.h"

#include "modes/poem/model/poem_level_data.h"
#include "modes/poem/state/poem_data.h"

namespace game {

PoemLevelData* LiveLevel() { return PoemData::Instance().levelData.get(); }

PoemSentenceData* LineAt(int x) {
  const PoemLevelData* level = LiveLevel();
  // A negative index is refused before the cast, which would turn it into a huge unsigned number.
  if (!level || x < 0 || x >= static_cast<int>(level->poem.size())) return nullptr;
  return level->poem[static_cast<size_t>(x)].get();
}

PoemTileData* SlotAt(std::pair<int, int> pos) {
  const PoemLevelData* level = LiveLevel();
  // Only the missing level is handled here; the position goes to TileAt unchecked.
  return level ? level->TileAt(pos) : nullptr;
}

PoemAnswerData* CandidateAt(int index) {
  const PoemLevelData* level = LiveLevel();
  if (!level || index < 0 || index >= static_cast<int>(level->listAnswers.size())) return nullptr;
  return level->listAnswers[static_cast<size_t>(index)].get();
}

}  // namespace game
