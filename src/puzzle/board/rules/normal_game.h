#pragma once

#include "config/tables/conf_first.h"
#include "framework/json/json_codecs.h"
#include "puzzle/board/cells/tile_data.h"
#include "puzzle/board/rules/game_logic.h"

namespace game {

class TileActor;
class TileGroupManager;

// The rules of a normal level: the record's blanks wait for their own characters, shuffled below the board,
// and every idiom is judged on its own.
class NormalGame : public GameLogic {
 public:
  NormalGame(const ConfFirst& config, TileGroupManager& groupManager, TileDataGrid& tileDatas,
             BoardGrid<Ref<TileActor>>& tiles);

  void SetupTileDatas() override;
  std::vector<Ref<AnswerTile>> SetupAnswers(const LayoutPtr& answerPrefab, Node& parent) override;
  void Step(float delta) override;
  void UpdateTiles() override;
  void Clean() override {}
  bool IsNormal() const override { return true; }

 private:
  // The blank at this position of the record's blanks carries the cash bag, or -1.
  int RedBagPosition() const;

  const ConfFirst& config_;
  TileGroupManager& groupManager_;
  TileDataGrid& tileDatas_;
  BoardGrid<Ref<TileActor>>& tiles_;
};

}  // namespace game
