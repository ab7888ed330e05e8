#pragma once

#include <vector>

#include "puzzle/board/rules/record_rules.h"

namespace game {

// The daily challenge's rules: every character of the record is a blank, its candidates stand in the
// record's order, and nothing is judged until the board is full. Then the board is judged whole, without
// telling which cell is wrong.
class ChallengeGame : public RecordRules {
 public:
  // Flags of a judging walk.
  static constexpr int NOT_ENDING = 1;
  static constexpr int WRONG_END = 16;

  using RecordRules::RecordRules;

  void SetupTileDatas() override;
  std::vector<Ref<AnswerTile>> SetupAnswers(const LayoutPtr& answerPrefab, Node& parent) override;
  void UpdateTiles() override;
  bool HintsWholeGroup() const override { return true; }

  void MarkNormal();
  void TipWrong();
  void TipRight();

 private:
  TileActor& TileOf(size_t k) const;
  TileData& DataOf(size_t k) const;
};

}  // namespace game
