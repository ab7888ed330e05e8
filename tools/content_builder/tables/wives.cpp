/*
 * Compiles wife_groups.tsv and wives.tsv into two tables: wife, with one record per companion, and
 * handBookInfo, with one per group. A companion's record mixes its own cells with those of its
 * group, and a group's record lists the ids of its members. Group ids must be checked to count
 * from 1 before GroupOf runs, because it uses them as positions. Each companion also notes the
 * layout and icon it needs.
 */
#include <nlohmann/json.hpp>

#include <array>

#include "content_builder/tables/compilers.h"
#include "engine/core/utf.h"

namespace content {
namespace {

constexpr size_t kMinWives = 52;
constexpr int kBubbleCharacters = 18;
// The game names these itself: the draw falls back on the first, and the rest are the poem duel's opponents.
constexpr std::array kNamedByTheGame = {4, 19, 22, 25, 31, 38, 39, 46, 47, 48, 49, 68, 73, 81, 82};

// Group ids count from 1 and rows from 0, so group 3 is row 2. The upper limit refuses a group
// past the last row, with the fault on the companion's line.
const Row& GroupOf(const Row& wife, const Tsv& groups) {
  return groups[wife.Int("group", 1, static_cast<int>(groups.size())) - 1];
}

const std::string& Talk(const Row& wife) {
  const std::string& talk = wife.Text("talk");
  // Measured in UTF-16 units, so a character outside the basic plane counts as two.
  if (engine::Utf16Length(talk) > kBubbleCharacters) {
    wife.where.Fail("talk is longer than the bubble's {} characters", kBubbleCharacters);
  }
  return talk;
}

// `rank` orders the companions at home, so those of a group stand together.
Json Wife(const Row& wife, const Row& group) {
  return {{"id", wife.Int("id", 1)},
          {"openlevel", group.Int("level", 1)},
          {"group", group.Int("id")},
          {"name", wife.Text("name")},
          {"pro", group.Int("weight")},
          {"rank", group.Int("id")},
          {"sex", 0},
          {"text1", wife.Text("title")},
          {"text2", wife.Text("story")},
          {"desc", group.Text("hint")},
          {"talk", Talk(wife)}};
}

Json Members(const Row& group, const Tsv& wives) {
  Json ids;
  for (const Row& wife : wives) {
    if (wife.Int("group") == group.Int("id")) ids.push_back(wife.Int("id"));
  }
  // Without a match ids is still null rather than an array, and null counts as empty too.
  if (ids.empty()) group.where.Fail("nobody is in this group");
  return ids;
}

// The book draws one divider, above the first group whose OpenLevel is not 0.
Json HandBook(const Tsv& groups, const Tsv& wives) {
  Json book;
  // Levels 1, 1, 5, 8 give OpenLevel 0, 0, 5, 8, with the divider above the third group. Levels 1,
  // 5, 1 are refused at the third, which would stand below the divider though it is open from the
  // start.
  for (bool pastDivider = false; const Row& group : groups) {
    const int level = group.Int("level", 1);
    if (pastDivider && level == 1) group.where.Fail("groups that are open from the start come first");
    pastDivider = level > 1;
    book[group.Text("id")] = {{"Name", group.Text("name")},
                              {"Wifeid", Members(group, wives)},
                              {"OpenLevel", pastDivider ? level : 0},
                              {"id", group.Int("id")}};
  }
  return book;
}

}  // namespace

void CompileWives(const std::filesystem::path& folder, Tables& tables) {
  const Tsv groups(folder / "wife_groups.tsv", {"id", "name", "level", "weight", "hint"});
  const Tsv wives(folder / "wives.tsv", {"id", "group", "name", "talk", "title", "story"});
  groups.RequireNumbered("id");
  wives.RequireRows(kMinWives);
  // Unique is enough here: unlike group ids, these may have gaps.
  wives.RequireUnique("id");
  wives.RequireUnique("name");
  Json rows;
  for (const Row& wife : wives) {
    rows[wife.Text("id")] = Wife(wife, GroupOf(wife, groups));
    tables.AddNeed(wife.where, "UI/Wifes/wife_{}.ui", wife.Text("id"));
    tables.AddNeed(wife.where, "Textures/WifeIcon/wife_{}.png", wife.Text("id"));
  }
  for (const int id : kNamedByTheGame) {
    // The keys are the cells' own texts. They match to_string because Int accepts a number in that
    // one spelling only.
    if (!rows.contains(std::to_string(id))) wives.Fail("the game needs a companion with id {}", id);
  }
  tables.AddConfig("wife", rows);
  tables.AddConfig("handBookInfo", HandBook(groups, wives));
}

}  // namespace content
