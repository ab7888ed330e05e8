#pragma once

#include <vector>

#include "config/tables/conf_first.h"
#include "framework/json/json_codecs.h"
#include "puzzle/board/cells/tile_data.h"
#include "puzzle/board/rules/game_logic.h"

namespace game {

class TileActor;
class TileGroupManager;

// The daily challenge's rules: every character of the record is a blank, its candidates stand in the
// record's order, and nothing is judged until the board is full. Then the board is judged whole, without
// telling which cell is wrong.
class ChallengeGame : public GameLogic {
 public:
  // Flags of a judging walk.
  static constexpr int NOT_ENDING = 1;
  static constexpr int WRONG_END = 16;

  ChallengeGame(const ConfFirst& config, TileGroupManager& groupManager, TileDataGrid& tileDatas,
                BoardGrid<Ref<TileActor>>& tiles);

  void SetupTileDatas() override;
  std::vector<Ref<AnswerTile>> SetupAnswers(const LayoutPtr& answerPrefab, Node& parent) override;
  void Step(float delta) override;
  void UpdateTiles() override;
  void Clean() override {}
  bool HintsWholeGroup() const override { return true; }

  void MarkNormal();
  void TipWrong();
  void TipRight();

 private:
  TileActor& TileOf(size_t k) const;
  TileData& DataOf(size_t k) const;

  const ConfFirst& config_;
  TileGroupManager& groupManager_;
  TileDataGrid& tileDatas_;
  BoardGrid<Ref<TileActor>>& tiles_;
};

}  // namespace game
