/*
 * Moves a cell's model between states and answers questions about them. Fill and Clean write the
 * state directly, while the Mark methods only collect a verdict in `mark`, which ApplyMark later
 * copies to the model. That split lets several idioms crossing one cell judge it before any
 * verdict takes effect.
 */
#include "puzzle/board/cells/tile_actor.h"

#include <algorithm>

#include "engine/animation/tweens.h"
#include "engine/core/log.h"
#include "puzzle/board/cells/tile_blocker.h"
#include "puzzle/board/level_save.h"
#include "puzzle/board/widgets/answer_tile.h"

// The cell's play rules. What it shows is in tile_actor_view.cpp.
namespace game {
namespace {

using enum TileState;

bool OneOf(TileState state, std::initializer_list<TileState> states) {
  return std::ranges::find(states, state) != states.end();
}

}  // namespace

// Wrong counts as waiting, so a wrong cell can be refilled without Clean. Fill then overwrites
// `answer`, so the earlier candidate must be dealt with first.
bool TileActor::IsWaitToHandle() const { return !data->block && OneOf(data->state, {Empty, Wrong}); }
// Fill is written with its enum name because inside the class the bare name finds the method Fill.
bool TileActor::IsIdiomPart() const {
  return OneOf(data->state, {Set, TipSet, Empty, TileState::Fill, Wrong, Right});
}
bool TileActor::IsFilled() const { return OneOf(data->state, {Set, TipSet, TileState::Fill, Wrong, Right}); }
bool TileActor::IsFilledByPlayer() const { return OneOf(data->state, {TileState::Fill, Wrong}); }
bool TileActor::IsFillRight() const { return data->state == Right; }
bool TileActor::IsFillWrong() const { return data->state == Wrong; }
bool TileActor::IsSeemsRight() const { return OneOf(data->state, {Set, TipSet, Right}); }

bool TileActor::IsOk() const {
  if (IsSeemsRight()) return true;
  // Compares characters, not candidates: either of two candidates showing the same character is
  // right.
  return IsFilledByPlayer() && answer && answer->Word() == data->word;
}

std::string TileActor::PlacedWord() const { return answer ? answer->Word() : std::string(); }

void TileActor::SetIndex(int x, int y) {
  indexX = x;
  indexY = y;
}

void TileActor::Fill(AnswerTile& candidate, bool isForce) {
  if (!IsWaitToHandle()) return;
  answer = candidate;
  // A forced fill becomes TipSet, which IsFilledByPlayer leaves out, so MarkWrong cannot touch it.
  data->state = isForce ? TipSet : TileState::Fill;
}

void TileActor::Clean() {
  if (!OneOf(data->state, {TipSet, TileState::Fill, Wrong})) return;
  data->state = Empty;
  answer = nullptr;
}

// A cleared board carries no cash bag: the next level puts its own on one of its blanks.
void TileActor::ResetState() {
  answer = nullptr;
  hasRedbag = false;
}

void TileActor::MarkNormal() {
  if (IsFilledByPlayer()) MarkState(TileState::Fill);
}

void TileActor::MarkWrong() {
  if (IsFilledByPlayer()) MarkState(Wrong);
}

void TileActor::MarkRight() {
  if (OneOf(data->state, {Set, TipSet, TileState::Fill, Wrong})) MarkState(Right);
}

// The higher enumerator wins whatever the order of calls, so the order of TileState's values is
// part of the rules.
void TileActor::MarkState(TileState raiseTo) { mark = std::max(mark, raiseTo); }

void TileActor::ApplyMark() {
  if (mark == Invalid) return;
  data->state = mark;
  mark = Invalid;
}

void TileActor::UnBlock(float delay) {
  if (!data->block) return;
  // The model is freed before the blocker is looked at, so play goes on even when none was drawn.
  // The timer's callback tests its reference again, as the node may be gone by then.
  data->SetBlock(false);
  if (!blocker_) return;
  // The blocker opens on real time, so a paused game still shows it opening.
  Timer(*blocker_, 0.01f).SetUnscaled().OnComplete([blocker = blocker_, delay] {
    if (blocker) blocker->Require<TileBlocker>().UnBlocking(delay);
  });
}

void TileActor::Save(std::vector<TileSave>& tileList) const {
  // A given cell has no candidate and is left out, even once marked Right.
  if (data->block || !answer) return;
  const std::string placed = answer->Word();
  if (data->state == TipSet) {
    tileList.push_back({indexX, indexY, placed, true});
  } else if (OneOf(data->state, {TileState::Fill, Wrong, Right})) {
    tileList.push_back({indexX, indexY, placed, false});
    LogInfo("save tile: {}", placed);
  }
}

}  // namespace game
