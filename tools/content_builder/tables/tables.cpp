#include "content_builder/tables/tables.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "content_builder/core/content_error.h"
#include "content_builder/core/files.h"
#include "content_builder/tables/compilers.h"

namespace content {

void Tables::AddConfig(std::string_view name, const Json& table) {
  files[fmt::format("Configs/{}.json", name)] = table.dump();
}

namespace {

// A level table as the generator wrote it: an object or an array of texts, each a level record.
Json LevelTable(const std::filesystem::path& file, bool keyed) {
  Json table;
  try {
    table = Json::parse(ReadFile(file));
  } catch (const Json::exception& error) {
    throw ContentError(file, 0, error.what());
  }
  const bool fits = keyed ? table.is_object() : table.is_array();
  if (!fits || !std::ranges::all_of(table, [](const Json& row) { return row.is_string(); }))
    throw ContentError(file, 0, fmt::format("expected {} of texts", keyed ? "an object" : "an array"));
  return table;
}

}  // namespace

Tables CompileTables(const std::filesystem::path& source, const std::filesystem::path& levels) {
  const std::filesystem::path folder = source / "tables";
  Tables tables;
  CompileRanks(folder, tables);
  CompileFortuneGods(folder, tables);
  CompileWives(folder, tables);
  CompileDecorations(folder, tables);
  CompileShop(folder, tables);
  CompileChannels(folder, tables);
  CompileAdaptive(folder, tables);
  CompilePoems(folder, tables);
  CompileTutorials(source / "tutorials", tables);

  const Dictionary dictionary(source / "idioms.tsv");
  CompileJudge(folder, dictionary, tables);
  CompileStories(folder, dictionary, tables);
  dictionary.AddTo(tables);
  // The fixed levels and their stand-ins, one JSON text a level, made by the level generator.
  tables.AddConfig("first", levels.empty() ? Json::object() : LevelTable(levels / "first.json", true));
  tables.AddConfig("firstBackup",
                   levels.empty() ? Json::array() : LevelTable(levels / "firstBackup.json", false));
  return tables;
}

}  // namespace content
