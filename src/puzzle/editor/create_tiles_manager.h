#pragma once

#include <any>
#include <memory>
#include <vector>

#include "config/tables/conf_first.h"
#include "engine/layout/layout.h"
#include "engine/render/sprite.h"
#include "framework/common.h"
#include "puzzle/board/cells/tile_data.h"
#include "puzzle/editor/tile_create_group_manager.h"

namespace game {

class EventBus;
class LayoutManager;
class TileActor;

// The editor's board: the 9 by 9 cells above, and below them the idioms to choose from. Each idiom picked is
// laid across one already there; five make a level, and any pick can be taken back, the last first. In a
// preview it only shows a record.
//
// Level events heard: "pick_idiom" (IdiomJoint), "undo_pick". Fired: "create_step_change" (int, the idioms
// placed).
class CreateTilesManager : public Component {
 public:
  static constexpr int kLevelIdioms = 5;
  static constexpr int kChoices = 9;

  int width = 9;
  int height = 9;
  LayoutPtr idiomPrefab;
  LayoutPtr tilePrefab;
  // Drawn under every cell, so that the player sees where the board ends.
  SpritePtr slotSprite;
  Ref<EventBus> eventBus;
  Ref<LayoutManager> layoutManager;
  // The layout, and the models that the cell views draw from it.
  TileCreateMap tileDatas{};
  TileDataGrid viewDatas;
  BoardGrid<Ref<TileActor>> tiles;
  std::unique_ptr<TileCreateGroupManager> groupManager;
  // The choices on screen, and those drawn but not yet shown.
  std::vector<Ref<Node>> idiomObjects;
  std::vector<IdiomJoint> idiomsPicked;
  int step = 0;

  void StartCreate();
  // For a record that has been checked.
  void StartPreview(const ConfFirst& config);
  ConfFirst GenerateConfig() const;
  void OnPickIdiom(const std::any& payload);
  void OnUndoPick(const std::any& payload);

  void SetupTiles();
  void AlignTiles();
  void GenerateIdioms();
  void GenerateIdiomsActor();
  void ClearIdioms();
  void ResetTiles();

  void Describe(Fields& fields) override;

 private:
  bool IsOffered(const IdiomJoint& choice) const;
  void AddSlot(Node& area, int x, int y);
  void FireStep();
};

}  // namespace game
