/*
 * Holds the slots, candidates and lines of a level and turns each change of a slot into a verdict
 * on its line. A slot's setter raises two events: the first announces the change, the second
 * reaches the lines that are still listening, and the line with the matching index recounts
 * itself. A line raises its own event only when its verdict changes. The selection is a position
 * rather than a pointer, so a slot learns whether it is selected by comparing itself with the
 * level kept in PoemData.
 */
#include "modes/poem/model/poem_level_data.h"

#include <algorithm>

#include "engine/core/utf.h"
#include "framework/events/game_global.h"
#include "modes/poem/state/poem_data.h"

namespace game {

PoemTileData::PoemTileData(std::string tile, int x, int y, bool isSet)
    : tile(std::move(tile)), pos(x, y), isSet(isSet) {}

// Writes the slot's side of the pair only; the candidate's side has its own setter. Clearing with
// null raises both events too, so a line can lose its finished state.
void PoemTileData::set_answerData(PoemAnswerData* answer) {
  if (answerData_.get() == answer) return;
  answerData_ = answer;
  Events().OnPoemTileAnswerChange.Raise(*this);
  Events().CheckSentenceFinishedState.Raise(*this);
}

bool PoemTileData::isSelected() const {
  const auto& level = PoemData::Instance().levelData;
  return level && level->curSelected() == pos;
}

PoemAnswerData::PoemAnswerData(std::string tile) : tile(std::move(tile)) {}

void PoemAnswerData::set_tileData(PoemTileData* slot) {
  if (tileData_.get() == slot) return;
  tileData_ = slot;
  Events().OnPoemAnswerTileChange.Raise(*this);
}

void PoemAnswerData::Hide() {
  isHide_ = true;
  Events().OnPoemAnswerTileChange.Raise(*this);
}

PoemSentenceData::PoemSentenceData(const std::string& sentence, int x, std::vector<int> idxTipTile,
                                   bool isQuestion)
    : x(x), idxTipTile(std::move(idxTipTile)) {
  const std::u32string characters = engine::ToUtf32(sentence);
  // Positions count characters, not bytes, so a Chinese character of three UTF-8 bytes still takes
  // one slot.
  for (int p = 0; p < std::ssize(characters); ++p) {
    const bool given = !isQuestion || std::ranges::find(this->idxTipTile, p) != this->idxTipTile.end();
    listTile.push_back(std::make_unique<PoemTileData>(engine::ToUtf8(characters[p]), x, p, given));
  }
  Events().CheckSentenceFinishedState.Add(this, &PoemSentenceData::CheckSentenceFinishState);
  listening_ = true;
}

void PoemSentenceData::Dispose() {
  if (!listening_) return;
  listening_ = false;
  Events().CheckSentenceFinishedState.Remove(this, &PoemSentenceData::CheckSentenceFinishState);
}

void PoemSentenceData::CheckSentenceFinishState(PoemTileData& changed) {
  if (changed.pos.first != x) return;
  int filled = 0;
  int right = 0;
  for (const auto& slot : listTile) {
    if (slot->isSet) continue;
    const PoemAnswerData* answer = slot->answerData();
    // One empty blank settles both verdicts, so the count may stop here: with three blanks and the
    // second one empty, filled ends at 1 of 3.
    if (!answer) break;
    ++filled;
    if (answer->tile == slot->tile) ++right;
  }
  const int blanks = blankCount();
  const bool finished = filled == blanks;
  const bool correct = right == blanks;
  // Replacing one wrong character with another in a full line changes neither flag and raises
  // nothing.
  if (finished == isFinished_ && correct == isCorrect_) return;
  isFinished_ = finished;
  isCorrect_ = correct;
  Events().OnPoemSentenceStateChange.Raise(*this);
}

void PoemLevelData::InitLevelData(const PoemLevelConf& conf) {
  idxQuestion = conf.idxQuestion;
  // Looks for the first position that is not given: with 0, 1 and 3 given, the selection starts at
  // 2.
  int first = 0;
  while (std::ranges::find(conf.idxTipTile, first) != conf.idxTipTile.end()) ++first;
  set_curSelected({conf.idxQuestion, first});
  poem.clear();
  for (int i = 0; i < std::ssize(conf.poem); ++i) {
    const bool isQuestion = i == conf.idxQuestion;
    poem.push_back(std::make_unique<PoemSentenceData>(
        conf.poem[i], i, isQuestion ? conf.idxTipTile : std::vector<int>(), isQuestion));
  }
  listAnswers.clear();
  for (const std::string& tile : conf.listAnswers)
    listAnswers.push_back(std::make_unique<PoemAnswerData>(tile));
}

void PoemLevelData::set_curSelected(PoemPos selected) {
  if (selected == curSelected_) return;
  const PoemPos previous = curSelected_;
  curSelected_ = selected;
  Events().OnPoemCurSelectedChange.Raise(previous);
}

// The lines and their slots stay readable afterwards; only the judging ends. A second call does
// nothing.
void PoemLevelData::Dispose() {
  for (const auto& sentence : poem) sentence->Dispose();
}

PoemSentenceData* PoemLevelData::questionLine() const {
  return idxQuestion >= 0 && idxQuestion < std::ssize(poem) ? poem[idxQuestion].get() : nullptr;
}

PoemTileData* PoemLevelData::TileAt(PoemPos pos) const {
  if (pos.first < 0 || pos.first >= std::ssize(poem)) return nullptr;
  const auto& tiles = poem[pos.first]->listTile;
  return pos.second >= 0 && pos.second < std::ssize(tiles) ? tiles[pos.second].get() : nullptr;
}

}  // namespace game
