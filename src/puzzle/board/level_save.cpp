/*
 * Writes a level save as JSON text and reads it back, refusing text that cannot stand on a 9 by 9
 * board. Parse looks only at form and bounds, so a save it returns may still come from another
 * level. Matches settles that by comparing the characters in order with the record's.
 */
#include "puzzle/board/level_save.h"

#include <algorithm>

#include "config/tables/conf_first.h"
#include "engine/core/log.h"
#include "framework/common.h"
#include "framework/json/json_extensions.h"

namespace game {
namespace {

constexpr int kBoardSize = 9;

bool OnBoard(int x, int y) { return x >= 0 && x < kBoardSize && y >= 0 && y < kBoardSize; }

// The selection may be none, written -1 and -1.
bool Selectable(int x, int y) { return (x == -1 && y == -1) || OnBoard(x, y); }

}  // namespace

std::string LevelSave::ToJson() const { return JsonExtensions::ToText(*this); }

std::optional<LevelSave> LevelSave::Parse(std::string_view text) {
  LevelSave save;
  try {
    save = JsonExtensions::FromText<LevelSave>(text);
  } catch (const JsonError& error) {
    LogWarning("unreadable level save: {}", error.what());
    return std::nullopt;
  }
  // An empty list passes, so a save with nothing placed yet is accepted; a cell at (9, 0) is
  // refused.
  const bool cellsFit = std::ranges::all_of(
      save.tileList, [](const TileSave& tile) { return OnBoard(tile.x, tile.y) && !tile.answer.empty(); });
  if (!cellsFit || !Selectable(save.x, save.y)) {
    LogWarning("level save names a cell off the board");
    return std::nullopt;
  }
  return save;
}

bool LevelSave::Matches(const ConfFirst& level) const { return words == level.word; }

}  // namespace game
