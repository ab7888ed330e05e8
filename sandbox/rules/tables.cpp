/*
 * Loads the game's JSON tables in the constructor, into vectors and shared JSON values, and
 * answers lookups from them. A missing file, a bad row or a wrong last rank row ends construction
 * with an exception. Searches by id are linear scans, while ranks are sorted for a binary search.
 * The pointers handed out lead into the vectors and last no longer than these do.
 */
#include "sandbox/rules/tables.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

namespace sandbox {
namespace {

using nlohmann::ordered_json;

// The game copies this row every 20 levels beyond it, with one more draw each time.
constexpr int kLastRow = 10001;
constexpr int kRowStep = 20;

// Parses one file whole. The ordered type keeps the keys as the file has them, which gives the row
// lists their table order. The check for an object sits inside the try so that its error, too, is
// rethrown with the file's name.
ordered_json ReadTable(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(fmt::format("the table {} is missing", file.string()));
  std::stringstream text;
  text << in.rdbuf();
  try {
    ordered_json table = ordered_json::parse(text.str());
    if (!table.is_object()) throw std::runtime_error("not an object");
    return table;
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("the table {} cannot be read: {}", file.string(), error.what()));
  }
}

// A lacking field or a wrong type raises a JSON exception inside the callback; it is caught here,
// where the file's name is known and can be added.
template <class Read>
void ReadRows(const std::filesystem::path& file, Read read) {
  const ordered_json table = ReadTable(file);
  try {
    for (const auto& [key, row] : table.items()) read(key, row);
  } catch (const ordered_json::exception& error) {
    throw std::runtime_error(fmt::format("the table {} cannot be read: {}", file.string(), error.what()));
  }
}

}  // namespace

Tables::Tables(const std::filesystem::path& folder) {
  ReadRows(folder / "upgrade.json", [this](const std::string&, const ordered_json& row) {
    ranks_.push_back({row.at("id").get<int>(), row.at("Wife_number").get<int>(), row.at("house").get<int>(),
                      row.at("hero").get<int>()});
    maxHero_ = std::max(maxHero_, ranks_.back().hero);
    maxHouse_ = std::max(maxHouse_, ranks_.back().house);
  });
  // RankAt's binary search and the check of the last row both need ascending levels, whatever
  // order the file has.
  std::ranges::sort(ranks_, {}, &RankRow::level);
  ReadRows(folder / "wife.json", [this](const std::string&, const ordered_json& row) {
    wives_.push_back({row.at("id").get<int>(), row.at("openlevel").get<int>(), row.at("pro").get<int>(),
                      row.at("rank").get<int>()});
  });
  ReadRows(folder / "decorate.json", [this](const std::string& kind, const ordered_json& rows) {
    for (const ordered_json& row : rows) {
      dress_.push_back(
          {kind, row.at("did").get<int>(), row.at("level").get<int>(), row.at("cost").get<int>()});
    }
  });
  ReadRows(folder / "story.json", [this](const std::string&, const ordered_json& row) {
    stories_.push_back({row.at("sid").get<int>(), static_cast<int>(row.at("word").size())});
  });
  ReadRows(folder / "judge.json", [this](const std::string&, const ordered_json& row) {
    judge_.push_back({row.at("id").get<int>(), row.at("idiom").get<std::string>(), row.at("idx").get<int>(),
                      row.at("rank").get<int>(), row.at("score").get<int>(),
                      row.at("typo").get<std::string>()});
  });
  shop_ = std::make_shared<const nlohmann::json>(ReadTable(folder / "shop.json"));
  // Each row is the record's own JSON text, under its level number.
  std::map<int, nlohmann::json> levels;
  // Keys are text, so the map sorts them by number: 10 comes after 9, not after 1. The array built
  // from it goes by position, so a level that the file lacks leaves no gap.
  ReadRows(folder / "first.json", [&levels](const std::string& key, const ordered_json& row) {
    levels[std::atoi(key.c_str())] = nlohmann::json::parse(row.get<std::string>());
  });
  auto inOrder = std::make_shared<nlohmann::json>(nlohmann::json::array());
  for (auto& [level, record] : levels) inOrder->push_back(std::move(record));
  levels_ = std::move(inOrder);
  const ordered_json poems = ReadTable(folder / "poem.json");
  for (size_t d = 0; d < poems_.size(); ++d) {
    const char* difficulty = std::array{"easy", "normal", "hard"}[d];
    if (!poems.contains(difficulty) || !poems[difficulty].is_array() || poems[difficulty].empty())
      throw std::runtime_error(fmt::format("the table poem.json has no {} poems", difficulty));
    for (const ordered_json& poem : poems[difficulty]) poems_[d].push_back(poem.get<std::string>());
  }
  // RankAt counts its extra rows from kLastRow but copies ranks_.back(), so the two must be the
  // same row.
  if (ranks_.empty() || ranks_.back().level != kLastRow)
    throw std::runtime_error(fmt::format("the table upgrade.json must end at level {}", kLastRow));
}

std::optional<RankRow> Tables::RankAt(int level) const {
  if (level > kLastRow) {
    RankRow row = ranks_.back();
    // Level 10045 is 44 past the last row: two steps, giving row 10041 with two more wives.
    const int steps = (level - kLastRow) / kRowStep;
    row.level = kLastRow + steps * kRowStep;
    row.wives += steps;
    return row;
  }
  // Finds the first row above the level, then steps back one: with rows 1 and 5, level 4 gets row
  // 1. A level below the first row has none.
  const auto after = std::ranges::upper_bound(ranks_, level, {}, &RankRow::level);
  if (after == ranks_.begin()) return std::nullopt;
  return *std::prev(after);
}

const WifeRow* Tables::Wife(int id) const {
  const auto found = std::ranges::find(wives_, id, &WifeRow::id);
  return found == wives_.end() ? nullptr : &*found;
}

int Tables::WifeRank(int id) const {
  const WifeRow* wife = Wife(id);
  return wife ? wife->rank : 0;
}

const DressRow* Tables::Dress(std::string_view kind, int id) const {
  const auto found =
      std::ranges::find_if(dress_, [&](const DressRow& row) { return row.kind == kind && row.id == id; });
  return found == dress_.end() ? nullptr : &*found;
}

bool Tables::IsDressKind(std::string_view kind) const {
  return std::ranges::any_of(dress_, [&](const DressRow& row) { return row.kind == kind; });
}

const StoryRow* Tables::Story(int sid) const {
  const auto found = std::ranges::find(stories_, sid, &StoryRow::sid);
  return found == stories_.end() ? nullptr : &*found;
}

bool Tables::IsChip(int chip) const {
  // Chip 123 is character 3 of story 12. A last digit of 0 names no character, so 120 is refused,
  // and a story can have at most nine chips.
  const StoryRow* story = chip > 0 ? Story(chip / 10) : nullptr;
  return story && chip % 10 > 0 && chip % 10 <= story->characters;
}

}  // namespace sandbox
