/*
 * Translates between the editor's layout, the level record and its JSON text. Creating goes from
 * layout to record to text; previewing goes from text to record, which is handed on only if it
 * both parses and passes the layout check.
 */
#include "puzzle/editor/editor_record.h"

#include "config/tables/conf_first_check.h"
#include "engine/core/log.h"
#include "engine/core/utf.h"
#include "framework/json/json_extensions.h"
#include "puzzle/editor/tile_create_group_manager.h"

namespace game {

ConfFirst EditorRecord(const TileCreateGroupManager& layout) {
  ConfFirst record;
  for (int x = 0; x < layout.width; ++x) {
    for (int y = 0; y < layout.height; ++y) {
      const TileCreateData& cell = layout.tileDatas[x][y];
      // Empty cells are skipped and the three lists grow together: cells at (0, 2) and (1, 0) give
      // posx 0, 1 and posy 2, 0.
      if (cell.state == CreateState::None) continue;
      record.posx.push_back(x);
      record.posy.push_back(y);
      record.word.push_back(engine::ToUtf8(cell.word));
    }
  }
  layout.TotalIdioms(record.idiom);
  return record;
}

std::string UploadText(const ConfFirst& record) {
  // The ordered type keeps the members as listed; plain nlohmann::json would sort them by key.
  const nlohmann::ordered_json json = {{"word", record.word}, {"barrier", nullptr},  {"idiom", record.idiom},
                                       {"posx", record.posx}, {"posy", record.posy}, {"answer", nullptr},
                                       {"id", record.id},     {"mod", record.mod}};
  return json.dump();
}

std::optional<ConfFirst> PreviewRecord(std::string_view text) {
  ConfFirst record;
  try {
    record = JsonExtensions::FromText<ConfFirst>(text);
  } catch (const JsonError& error) {
    engine::LogWarning("preview refused: the level does not read ({})", error.what());
    return std::nullopt;
  }
  if (auto problem = ConfFirstLayoutProblem(record)) {
    engine::LogWarning("preview refused: {}", *problem);
    return std::nullopt;
  }
  return record;
}

}  // namespace game
