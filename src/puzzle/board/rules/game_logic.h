#pragma once

#include <vector>

#include "engine/layout/layout.h"
#include "framework/common.h"

namespace game {

class AnswerTile;

// What differs between kinds of boards: which cells start given or blank, which candidates are offered in
// which order, and how the board is judged.
class GameLogic {
 public:
  virtual ~GameLogic() = default;

  // The board has cleared every cell before.
  virtual void SetupTileDatas() = 0;
  // Creates the candidates from the template under `parent`, each bound to the model of its blank, in the
  // order of the row.
  virtual std::vector<Ref<AnswerTile>> SetupAnswers(const LayoutPtr& answerPrefab, Node& parent) = 0;
  // Once a frame, with the frame's time in seconds.
  virtual void Step(float delta) = 0;
  // Judges the board after its cells changed.
  virtual void UpdateTiles() = 0;
  virtual void Clean() = 0;
  // Whether a hint fills the whole current idiom rather than the selected cell.
  virtual bool HintsWholeGroup() const { return false; }
  // Whether the board's barriers and cash bag apply.
  virtual bool IsNormal() const { return false; }
};

}  // namespace game
