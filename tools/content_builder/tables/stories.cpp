/*
 * Compiles stories.tsv into the story table, an object keyed by id, and notes the banner picture
 * that each row needs. The checks on the whole table run first, so ids count from 1 and no idiom
 * comes twice, and each idiom must also pass the dictionary.
 */
#include <nlohmann/json.hpp>

#include "content_builder/tables/compilers.h"
#include "engine/core/utf.h"

namespace content {
namespace {

constexpr size_t kMinStories = 20;

Json Story(const Row& row) {
  Json chips;
  for (const char32_t character : FourCharacters(row, "idiom")) chips.push_back(engine::ToUtf8(character));
  return {{"sid", row.Int("id")},
          {"name", row.Text("idiom")},
          {"word", chips},
          {"text", row.Text("story") + "\n" + row.Text("moral")}};
}

}  // namespace

void CompileStories(const std::filesystem::path& folder, const Dictionary& dictionary, Tables& tables) {
  const Tsv stories(folder / "stories.tsv", {"id", "idiom", "story", "moral"});
  stories.RequireRows(kMinStories);
  stories.RequireNumbered("id");
  stories.RequireUnique("idiom");
  Json rows;
  for (const Row& row : stories) {
    dictionary.Require(row.Text("idiom"), row.where);
    rows[row.Text("id")] = Story(row);
    // Only noted here: BuildTables looks it up among the assets. Row 3 needs chengyu_banner3.png.
    tables.AddNeed(row.where, "Textures/story/chengyu_banner{}.png", row.Text("id"));
  }
  tables.AddConfig("story", rows);
}

}  // namespace content
