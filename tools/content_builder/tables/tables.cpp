#include "content_builder/tables/tables.h"

#include <nlohmann/json.hpp>

#include "content_builder/tables/compilers.h"

namespace content {

void Tables::AddConfig(std::string_view name, const Json& table) {
  files[fmt::format("Configs/{}.json", name)] = table.dump();
}

Tables CompileTables(const std::filesystem::path& source) {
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

  const Dictionary dictionary(source / "idioms.tsv");
  CompileJudge(folder, dictionary, tables);
  CompileStories(folder, dictionary, tables);
  dictionary.AddTo(tables);
  // The fixed levels and their stand-ins, one JSON text a level. The level generator fills them.
  tables.AddConfig("first", Json::object());
  tables.AddConfig("firstBackup", Json::array());
  return tables;
}

}  // namespace content
