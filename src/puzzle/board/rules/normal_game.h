#pragma once

#include "puzzle/board/rules/record_rules.h"

namespace game {

// The rules of a normal level: the record's blanks wait for their own characters, shuffled below the board,
// and every idiom is judged on its own.
class NormalGame : public RecordRules {
 public:
  using RecordRules::RecordRules;

  void SetupTileDatas() override;
  std::vector<Ref<AnswerTile>> SetupAnswers(const LayoutPtr& answerPrefab, Node& parent) override;
  void UpdateTiles() override;
  bool IsNormal() const override { return true; }

 private:
  // The blank at this position of the record's blanks carries the cash bag, or -1.
  int RedBagPosition() const;
};

}  // namespace game
