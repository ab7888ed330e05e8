#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "config/tables/conf_first.h"
#include "engine/layout/layout.h"
#include "framework/common.h"
#include "framework/json/json_codecs.h"
#include "puzzle/board/cells/tile_data.h"
#include "puzzle/board/groups/tile_group_manager.h"
#include "puzzle/board/rules/game_logic.h"

namespace game {

class AnswerTile;
class EventBus;
class LayoutManager;
class TileActor;

// The board of a level screen: its 9 by 9 cells, made once, on which levels are loaded, played by taps on
// cells and candidates, hinted, restarted, cleared and saved.
//
// Level events heard: "game_tile_select", "game_tile_select_and_clean", "tip_block_tile" (TileActor*),
// "game_answer" (AnswerTile*), "game_action", "game_tile_hint", "click_restart". Fired: "game_action",
// "game_select_new_tile", "tip_update", "game_tile_hint", "game_restart", "game_recall".
class TilesManager : public Component {
 public:
  static constexpr int kSize = 9;

  // From the screen's layout.
  LayoutPtr tilePrefab;
  LayoutPtr answerPrefab;
  LayoutPtr hintPrefab;
  LayoutPtr blockTipPrefab;
  Ref<LayoutManager> layoutManager;
  // The nearest one above the board unless the layout names another.
  Ref<EventBus> eventBus;
  // Where the special levels put their items.
  Ref<Node> groupSpecial;
  // Only shows a level, beside the one that may be running: it draws no cash bag and announces no load.
  bool preview = false;

  int width = kSize;
  int height = kSize;
  TileDataGrid tileDatas;
  BoardGrid<Ref<TileActor>> tiles;
  TileGroupManager groupManager;
  // The candidate row, in its order.
  std::vector<Ref<AnswerTile>> answers;
  // A hint is playing; taps on cells and candidates are dropped meanwhile.
  bool isPerforming = false;
  // False from the start of a set-up until its saved state is restored, so that what a restore completes can
  // be told from what the player completes.
  bool isSetuped = false;

  TileActor* SelectedTile() const { return selectedTile_.get(); }
  // Marks the cell to be drawn again.
  void SetSelectedTile(TileActor* tile);
  const ConfFirst& config() const { return config_; }
  GameLogic* game() const { return game_.get(); }

  // Once; LoadLevel and LoadChallenge call it.
  void Init();
  void SetupTiles();
  // An empty save starts the level afresh.
  void LoadLevel(ConfFirst level, const std::string& saveStr);
  void LoadChallenge(ConfFirst level, const std::string& saveStr);
  // With any rules; the two above come here.
  void Load(ConfFirst level, std::unique_ptr<GameLogic> rules, const std::string& saveStr);
  void Setup(const std::string& saveStr);
  void AlignTiles();
  void AlignAnswers();

  // Play.
  void SelectTile(TileActor& tile);
  // Places the candidate in the selected cell.
  void PlaceAnswer(AnswerTile& candidate);
  void CleanTile(TileActor& tile);
  bool CanMakeHint() const;
  // From that world position; `cost` spends one of the player's hints, otherwise it is free.
  Task<> MakeHint(Vec2 startPos, bool cost);
  void FindRightAnswerAndFill(TileActor& fillTile);

  // Restarting and clearing.
  // Asks first; a confirmation fires "click_restart".
  Task<> Restart();
  void ReStartGame(const std::any& payload = {});
  // Takes back what the player placed; hints and given cells stay.
  void Recall();
  void CleanAllWithoutHint();
  void CleanTiles();
  void CleanAll();

  // The in-level save.
  std::string GetSaveString() const;
  void LoadFromString(const std::string& content);
  void LoadFail();

  // The barrier tip.
  void CheckBlockTip();
  void OnTipBlock(const std::any& payload);
  void OnCleanTip(const std::any& payload = {});
  bool showsBlockTip() const { return static_cast<bool>(tip_); }

  TileActor* TileAt(int x, int y) const;

  void Describe(Fields& fields) override;

 private:
  void OnUpdate() override;
  void OnTileSelect(const std::any& payload);
  void OnTileSelectAndClean(const std::any& payload);
  void OnAnswer(const std::any& payload);
  void OnHint(const std::any& payload);
  void DrawRedBag();
  AnswerTile* FindCandidate(const std::string& word, bool last) const;

  Ref<TileActor> selectedTile_;
  std::unique_ptr<GameLogic> game_;
  ConfFirst config_;
  std::vector<Ref<Node>> toCleanList_;
  Ref<Node> tip_;
  bool isInited_ = false;
};

}  // namespace game
