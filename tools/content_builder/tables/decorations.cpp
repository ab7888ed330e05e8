/*
 * Groups the rows of decorations.tsv by kind into one config and registers the picture files that
 * each item needs. Rows are checked one by one as they are added, while the checks on a whole kind
 * wait until all rows are in. Ids count up from 1 within each kind, so the rows of a kind must be
 * in order, though kinds may be mixed.
 */
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

#include "content_builder/tables/compilers.h"

namespace content {
namespace {

constexpr std::array<std::string_view, 5> kKinds = {"Ground", "Sky", "Scenery", "Adorn", "Level"};
constexpr std::array kBoardPictures = {"bg", "word_normal", "word_select", "word_unselect", "word_answer"};
constexpr int kDefaultId = 1;
constexpr int kSpringPrizeId = 6;

// Level 0 with cost 0 marks a prize, which item 6 must be and no other item may be. Item 1 must
// have level 1 and cost 0.
void CheckTerms(const Row& row) {
  const int id = row.Int("id"), level = row.Int("level"), cost = row.Int("cost");
  const bool isPrize = level == 0 && cost == 0;
  if (id == kDefaultId && (level != 1 || cost != 0)) row.where.Fail("the default must be free from level 1");
  if (id == kSpringPrizeId && !isPrize) row.where.Fail("the spring event's prize has no level and no cost");
  if (id != kSpringPrizeId && isPrize) row.where.Fail("nobody can get this: give it a level or a cost");
}

Json Item(const Row& row, int id) {
  if (row.Int("id") != id) row.where.Fail("id must be {}", id);
  CheckTerms(row);
  return {{"did", id},
          {"dtype", row.Text("kind")},
          {"level", row.Int("level")},
          {"cost", row.Int("cost")},
          {"name", row.Text("name")},
          {"priority", id}};
}

// Ids have no gaps, so asking for six items also ensures that the prize, item 6, exists. Level 1
// does not count as locked, since it is where the default starts.
void CheckChoice(const Tsv& source, std::string_view kind, const Json& items) {
  if (items.size() < kSpringPrizeId) source.Fail("{} needs at least {} items", kind, kSpringPrizeId);
  const bool locked = std::ranges::any_of(items, [](const Json& item) { return item["level"] > 1; });
  const bool priced = std::ranges::any_of(items, [](const Json& item) { return item["cost"] > 0; });
  if (!locked || !priced) source.Fail("{} needs an item to earn by level and one to buy", kind);
}

void AddNeeds(const Row& row, Tables& tables) {
  const std::string& kind = row.Text("kind");
  const std::string& id = row.Text("id");
  // These two kinds need a .ui file in place of a picture: item 3 of Sky asks for Dress/Sky/3.ui
  // and Dress/Sky/small_3.png.
  const bool moves = kind == "Sky" || kind == "Adorn";
  tables.AddNeed(row.where, "Dress/{}/{}.{}", kind, id, moves ? "ui" : "png");
  tables.AddNeed(row.where, "Dress/{}/small_{}.png", kind, id);
  if (kind != "Level") return;
  for (const char* picture : kBoardPictures) tables.AddNeed(row.where, "Dress/Level/{}_{}.png", picture, id);
}

}  // namespace

void CompileDecorations(const std::filesystem::path& folder, Tables& tables) {
  const Tsv decorations(folder / "decorations.tsv", {"kind", "id", "name", "level", "cost"});
  Json kinds;
  for (const Row& row : decorations) {
    Json& items = kinds[kKinds[row.Choice("kind", kKinds)]];
    // A kind seen for the first time is null, with size 0, so its first row must have id 1;
    // push_back then turns it into an array.
    items.push_back(Item(row, static_cast<int>(items.size()) + 1));
    AddNeeds(row, tables);
  }
  // Looking up a kind without rows yields null, which CheckChoice reports as too few items.
  for (const std::string_view kind : kKinds) CheckChoice(decorations, kind, kinds[kind]);
  tables.AddConfig("decorate", kinds);
}

}  // namespace content
