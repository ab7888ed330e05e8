#pragma once

#include "config/tables/conf_first.h"
#include "framework/json/json_codecs.h"
#include "puzzle/board/cells/tile_data.h"
#include "puzzle/board/rules/game_logic.h"

namespace game {

class TileActor;
class TileGroupManager;

// Rules that play one level record on a board: what every such kind of board holds, and its ticking.
class RecordRules : public GameLogic {
 public:
  RecordRules(const ConfFirst& config, TileGroupManager& groupManager, TileDataGrid& tileDatas,
              BoardGrid<Ref<TileActor>>& tiles)
      : config_(config), groupManager_(groupManager), tileDatas_(tileDatas), tiles_(tiles) {}

  void Step(float delta) override;
  void Clean() override {}

 protected:
  const ConfFirst& config_;
  TileGroupManager& groupManager_;
  TileDataGrid& tileDatas_;
  BoardGrid<Ref<TileActor>>& tiles_;
};

}  // namespace game
