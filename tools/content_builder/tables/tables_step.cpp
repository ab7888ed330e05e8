/*
 * Compiles the tables and looks up each asset their rows need before writing the first table, so a
 * missing picture stops the step with nothing written.
 */
#include "content_builder/tables/tables_step.h"

#include "content_builder/tables/tables.h"

namespace content {

void BuildTables(Context& context) {
  if (!std::filesystem::exists(context.source() / "tables")) return;
  Tables tables = CompileTables(context.source(), context.levels());
  for (const auto& [path, row] : tables.needs) {
    if (!context.assets().contains("Assets/Res/" + path)) row.Fail("this row needs {}", path);
  }
  for (auto& [path, text] : tables.files) context.Write(path, std::move(text));
}

}  // namespace content
