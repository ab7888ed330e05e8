#include <set>
#include <utility>

#include "data/player_data.h"
#include "engine/core/log.h"
#include "puzzle/board/cells/tile_actor.h"
#include "puzzle/board/level_save.h"
#include "puzzle/board/tiles_manager.h"
#include "puzzle/board/widgets/answer_tile.h"

// The level in progress, as a text that survives leaving the screen and killing the app.
namespace game {
namespace {

// Each saved cell must be a distinct blank of this board: anything else was saved from another board, and
// placing it would use up a candidate without a cell to show it.
bool NamesBlanksOnly(const LevelSave& save, const TilesManager& board) {
  std::set<std::pair<int, int>> seen;
  for (const TileSave& tile : save.tileList) {
    const TileActor* cell = board.TileAt(tile.x, tile.y);
    if (!cell || cell->data->state != TileState::Empty || !seen.emplace(tile.x, tile.y).second) return false;
  }
  return true;
}

}  // namespace

std::string TilesManager::GetSaveString() const {
  LevelSave save;
  // Before the first level the board has no cells yet.
  for (const auto& column : tiles) {
    for (const Ref<TileActor>& tile : column) tile->Save(save.tileList);
  }
  save.words = config_.word;
  if (const TileActor* selected = SelectedTile()) {
    save.x = selected->indexX;
    save.y = selected->indexY;
  }
  const PlayerData& player = PlayerData::Instance();
  save.curScore = player.finishScore;
  save.curLevelMaxCombo = player.curLevelMaxCombo;
  save.curUseTipCnt = player.curUseTipCnt;
  return save.ToJson();
}

void TilesManager::LoadFromString(const std::string& content) {
  const std::optional<LevelSave> save = LevelSave::Parse(content);
  if (!save || !save->Matches(config_) || !NamesBlanksOnly(*save, *this)) {
    LogInfo("the level's save is not for this board");
    return LoadFail();
  }
  PlayerData& player = PlayerData::Instance();
  player.finishScore = save->curScore;
  player.curLevelMaxCombo = save->curLevelMaxCombo;
  player.curUseTipCnt = save->curUseTipCnt;
  for (const TileSave& entry : save->tileList) {
    ::game::AnswerTile* candidate = FindCandidate(entry.answer, true);
    if (!candidate) {
      LogError("wrong saves because no answer: {}", entry.answer);
      LoadFail();
      continue;
    }
    TileActor& cell = *tiles[entry.x][entry.y];
    cell.UnBlock(0);
    cell.Fill(*candidate, entry.isTip);
    candidate->Answer();
  }
  game_->UpdateTiles();
  TileActor* chosen = TileAt(save->x, save->y);
  if (chosen && chosen->IsWaitToHandle()) {
    SelectTile(*chosen);
  } else {
    LoadFail();
  }
}

void TilesManager::LoadFail() { SetSelectedTile(groupManager.FirstTile()); }

}  // namespace game
