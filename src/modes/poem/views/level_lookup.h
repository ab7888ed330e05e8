#pragma once

#include <utility>

namespace game {

class PoemAnswerData;
class PoemLevelData;
class PoemSentenceData;
class PoemTileData;

// The views find the level's pieces by place each time, so that nothing they keep can outlive a level.
PoemLevelData* LiveLevel();
PoemSentenceData* LineAt(int x);
PoemTileData* SlotAt(std::pair<int, int> pos);
PoemAnswerData* CandidateAt(int index);

}  // namespace game
