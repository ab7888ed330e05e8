#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/common.h"

namespace game {

class PoemAnswerData;
class PoemSentenceItem;
class PoemTileItem;

// A slot's place: the line's index in the poem, then the position in the line.
using PoemPos = std::pair<int, int>;

// One level as the generator drew it; read once by PoemLevelData::InitLevelData.
struct PoemLevelConf {
  std::vector<std::string> poem;
  int idxQuestion = 0;
  // The given positions of the question line, increasing.
  std::vector<int> idxTipTile;
  // One character each, in display order.
  std::vector<std::string> listAnswers;
};

// One character slot of a line.
class PoemTileData : public Object {
 public:
  PoemTileData(std::string tile, int x, int y, bool isSet);

  // The true character.
  const std::string tile;
  const PoemPos pos;
  // Shown from the start: every slot of the other lines and the given ones of the question line.
  const bool isSet;
  // The candidate here was placed by a tip.
  bool isTipSet = false;
  // The view that shows the slot; its own to set.
  Ref<PoemTileItem> tileItem;

  PoemAnswerData* answerData() const { return answerData_.get(); }
  // Announces a change on the hub and lets the lines check themselves.
  void set_answerData(PoemAnswerData* answer);
  bool isSelected() const;

 private:
  Ref<PoemAnswerData> answerData_;
};

// One candidate character.
class PoemAnswerData : public Object {
 public:
  explicit PoemAnswerData(std::string tile);

  const std::string tile;
  bool isHide() const { return isHide_; }
  PoemTileData* tileData() const { return tileData_.get(); }
  void set_tileData(PoemTileData* slot);
  // Taken away by a tip; announced every time, also when it was hidden already.
  void Hide();
  // Placed or hidden: its view shows nothing.
  bool inUse() const { return isHide_ || tileData_; }

 private:
  Ref<PoemTileData> tileData_;
  bool isHide_ = false;
};

// One line of the poem and its judging.
class PoemSentenceData : public Object {
 public:
  // On the question line only the positions in idxTipTile are given; on the others every slot is.
  PoemSentenceData(const std::string& sentence, int x, std::vector<int> idxTipTile, bool isQuestion);

  std::vector<std::unique_ptr<PoemTileData>> listTile;
  const int x;
  // A copy of the given positions on the question line; empty on the others.
  const std::vector<int> idxTipTile;
  // The view that shows the line; its own to set.
  Ref<PoemSentenceItem> sentenceItem;

  // Every blank holds a candidate.
  bool isFinished() const { return isFinished_; }
  // Every blank holds its own character.
  bool isCorrect() const { return isCorrect_; }
  int blankCount() const { return std::ssize(listTile) - std::ssize(idxTipTile); }

  // Stops hearing slot changes.
  void Dispose();

 private:
  void CheckSentenceFinishState(PoemTileData& changed);

  bool isFinished_ = false;
  bool isCorrect_ = false;
  bool listening_ = false;
};

// The live level: one object serves every level of every run.
class PoemLevelData : public Object {
 public:
  std::vector<std::unique_ptr<PoemSentenceData>> poem;
  int idxQuestion = 0;
  std::vector<std::unique_ptr<PoemAnswerData>> listAnswers;

  // New lines and candidates; the selection goes to the question line's first blank.
  void InitLevelData(const PoemLevelConf& conf);
  PoemPos curSelected() const { return curSelected_; }
  // Announces the previous selection when it changes.
  void set_curSelected(PoemPos selected);
  // The lines stop hearing slot changes.
  void Dispose();

  // None outside the level.
  PoemSentenceData* questionLine() const;
  PoemTileData* TileAt(PoemPos pos) const;

 private:
  PoemPos curSelected_{0, 0};
};

}  // namespace game
