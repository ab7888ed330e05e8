#pragma once

#include <memory>
#include <vector>

#include "framework/common.h"

namespace game {

class PoemSentenceData;

// The parts of the duel's screen that the run drives. The layout puts a component of each kind on the game
// group's parts; the run knows them only by these calls.

// The poem with its question line.
class PoemQuestionArea : public Component {
 public:
  // The hidden place it starts from.
  virtual void Init() = 0;
  // Binds the lines of PoemData's live level.
  virtual Task<> SetupSentence() = 0;
  virtual void Appear() = 0;
  // The given characters of the question line come one by one.
  virtual void FadeInTipTileItem() = 0;
  // The solved line's pop.
  virtual void ShowEndCurLevelAni() = 0;
  virtual void Disappear() = 0;
};

// The candidates.
class PoemAnswerArea : public Component {
 public:
  virtual void Init() = 0;
  // Binds the candidates of PoemData's live level.
  virtual Task<> SetupAnswer() = 0;
  virtual void Appear() = 0;
  virtual void Disappear() = 0;
};

// The player, the opponent and the tip button. Each sequence ends when its last movement has.
class PoemDuelArea : public Component {
 public:
  virtual Task<> PlayStartGameAni() = 0;
  virtual Task<> PlayEnterNextLevelAni() = 0;
  virtual Task<> PlayPassAni() = 0;
  virtual Task<> PlayCompleteAllAni() = 0;
  virtual Task<> PlayTimeoutAni() = 0;
  virtual Task<> PlayContinueAni() = 0;
  // Started without waiting for it.
  virtual Task<> PlayQuitAni() = 0;
};

// What the time-out window shows: the whole poem. A component of the window implements it.
class PoemFailContent {
 public:
  virtual ~PoemFailContent() = default;
  virtual void updateContent(const std::vector<std::unique_ptr<PoemSentenceData>>& poem) = 0;
};

}  // namespace game
