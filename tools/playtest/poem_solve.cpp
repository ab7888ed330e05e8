/*
 * Plays the question line of an open poem by taps until the line reports itself correct. Each turn
 * of SolvePoem looks the line up again, picks the first blank that is not right and selects it,
 * then taps a free candidate with its character. If none is free, it taps the slot that wrongly
 * holds the character, and the blank is left for a later turn. Decisions come from the level data,
 * while the scene's views are searched for the place to tap.
 */
#include "playtest/poem_solve.h"

#include "modes/poem/flow/poem_group_game.h"
#include "modes/poem/model/poem_level_data.h"
#include "modes/poem/views/level_lookup.h"
#include "modes/poem/views/poem_answer_views.h"
#include "modes/poem/views/poem_group_question.h"
#include "modes/poem/views/poem_sentence_item.h"
#include "modes/poem/views/poem_tile_item.h"

namespace playtest {
namespace {

using namespace game;
using game::poem::TileState;

// Counts turns of the solving loop, not single taps: one turn may tap both a slot and a candidate.
constexpr int kMostTaps = 60;
constexpr double kMostWait = 30;

// Null unless the game object exists, its node is active and a level is live, so callers test one
// pointer for the three conditions.
PoemGroupGame* OpenGame() {
  PoemGroupGame* game = PoemGroupGame::instance();
  return game && game->node().activeInHierarchy() && LiveLevel() ? game : nullptr;
}

PoemSentenceData* Question() {
  const PoemLevelData* level = LiveLevel();
  return level ? LineAt(level->idxQuestion) : nullptr;
}

PoemTileItem* SlotView(std::pair<int, int> pos) {
  for (PoemTileItem* view : engine::Scene::Instance().root().GetAllInChildren<PoemTileItem>()) {
    if (view->pos() == pos) return view;
  }
  return nullptr;
}

PoemAnswerItem* FreeCandidate(const std::string& character) {
  for (PoemAnswerItem* view : engine::Scene::Instance().root().GetAllInChildren<PoemAnswerItem>()) {
    const PoemAnswerData* candidate = CandidateAt(view->index());
    // Use and character are read from the data, performing from the view; a candidate that fits
    // but is still performing is passed over.
    if (candidate && !candidate->inUse() && candidate->tile == character && !view->performing()) {
      return view;
    }
  }
  return nullptr;
}

// The first blank that does not hold its own character yet.
PoemTileData* NextBlank(PoemSentenceData& line) {
  for (int i = 0; i < static_cast<int>(line.listTile.size()); ++i) {
    PoemTileData* slot = SlotAt({line.x, i});
    // A slot marked isSet is passed over whatever it holds, so it is not chosen for filling.
    if (!slot || slot->isSet) continue;
    const PoemAnswerData* placed = slot->answerData();
    if (!placed || placed->tile != slot->tile) return slot;
  }
  return nullptr;
}

// A blank that holds the character wrongly, so that the candidate can be had back.
PoemTileData* WrongHolder(PoemSentenceData& line, const std::string& character) {
  for (int i = 0; i < static_cast<int>(line.listTile.size()); ++i) {
    PoemTileData* slot = SlotAt({line.x, i});
    const PoemAnswerData* placed = slot ? slot->answerData() : nullptr;
    // The last test spares a slot that rightly holds the same character, which matters when the
    // line uses a character twice.
    if (placed && !slot->isSet && placed->tile == character && slot->tile != character) return slot;
  }
  return nullptr;
}

void Tap(Driver& driver, const engine::Node& node) { driver.TapAt(node.worldPosition()); }

void WaitUntilPlayable(Driver& driver) {
  // The condition calls OpenGame again at each check, so a poem that closes during the wait is not
  // dereferenced and counts as not playable.
  if (!driver.WaitFor([] { return OpenGame() && !OpenGame()->isPerforming(); }, kMostWait)) {
    throw Failure("the poem does not take taps");
  }
}

}  // namespace

bool SolvePoem(Driver& driver) {
  if (!OpenGame()) return false;
  WaitUntilPlayable(driver);
  for (int taps = 0; taps < kMostTaps; ++taps) {
    PoemSentenceData* line = Question();
    if (!line) throw Failure("the poem has no question line");
    // Tested before NextBlank, which finds nothing on a finished line and would turn success into
    // a failure. The result of the 2 second wait is dropped: the line is right whether or not the
    // game starts performing in that time.
    if (line->isCorrect()) {
      (void)driver.WaitFor([] { return !OpenGame() || OpenGame()->isPerforming(); }, 2);
      return true;
    }
    PoemTileData* slot = NextBlank(*line);
    if (!slot) throw Failure("the question line is full but not right");
    const std::string character = slot->tile;
    PoemTileItem* view = SlotView(slot->pos);
    if (!view) throw Failure("a blank has no view");
    // A blank that is already EmptySelected is not tapped again.
    if (view->state() != TileState::EmptySelected) Tap(driver, view->node());
    driver.Wait(0.3);
    if (PoemAnswerItem* candidate = FreeCandidate(character)) {
      Tap(driver, candidate->node());
    } else if (PoemTileData* holder = WrongHolder(*line, character)) {
      // Say the line wants A B, the first slot is empty and the second holds A. No A is free, so
      // the second slot is tapped to give it back, and the next turn starts again at the first
      // slot.
      if (PoemTileItem* holding = SlotView(holder->pos)) Tap(driver, holding->node());
    } else {
      throw Failure("no candidate shows " + character);
    }
    driver.Wait(0.3);
  }
  throw Failure("the question line did not fill up");
}

}  // namespace playtest
