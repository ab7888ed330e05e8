#pragma once

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sandbox {

// What a player must have reached to pass a level.
struct RankRow {
  int level = 0;
  int wives = 0;
  int house = 0;
  int hero = 0;
};

struct WifeRow {
  int id = 0;
  int openLevel = 0;
  int weight = 0;
  int rank = 0;
};

struct DressRow {
  std::string kind;
  int id = 0;
  // 0 when only bought or given.
  int level = 0;
  int cost = 0;
};

// A story of the collection: its chips are sid x 10 + 1 up to its number of characters.
struct StoryRow {
  int sid = 0;
  int characters = 0;
};

// A question of the judge quiz: `idiom` with its character `idx` (from 1) written as `typo`.
struct JudgeRow {
  int id = 0;
  std::string idiom;
  int idx = 0;
  int rank = 0;
  int score = 0;
  std::string typo;
};

// The game's own tables, read from its built content, for the rules that the server shares with the client.
class Tables {
 public:
  // Throws std::runtime_error naming the file when one is missing or is not what the content builder writes.
  explicit Tables(const std::filesystem::path& folder);

  // The row of `level`, else of the nearest level below it that has one; beyond the last row, the rows that
  // the game adds every 20 levels with one more sedan draw each.
  std::optional<RankRow> RankAt(int level) const;
  int MaxHero() const { return maxHero_; }
  int MaxHouse() const { return maxHouse_; }

  // In the table's order.
  const std::vector<WifeRow>& wives() const { return wives_; }
  const WifeRow* Wife(int id) const;
  // 0 for an id that the table lacks.
  int WifeRank(int id) const;

  const std::vector<DressRow>& dress() const { return dress_; }
  const DressRow* Dress(std::string_view kind, int id) const;
  bool IsDressKind(std::string_view kind) const;

  // In the table's order.
  const std::vector<StoryRow>& stories() const { return stories_; }
  const StoryRow* Story(int sid) const;
  // Whether the index names a character of a story.
  bool IsChip(int chip) const;
  // In the table's order.
  const std::vector<JudgeRow>& judge() const { return judge_; }
  // The built-in levels that the game's generator laid out: an array of level records in level order.
  const nlohmann::json& levels() const { return *levels_; }
  // What the shop sells, as the game's shop table has it: {"membership": [...], "item_pack": {...}}.
  const nlohmann::json& shop() const { return *shop_; }
  // The duel's poems of a difficulty (0 easy, 1 normal, 2 hard), their lines joined by ",".
  const std::vector<std::string>& poems(int difficulty) const { return poems_.at(difficulty); }

 private:
  std::vector<RankRow> ranks_;
  int maxHero_ = 1;
  int maxHouse_ = 1;
  std::vector<WifeRow> wives_;
  std::vector<DressRow> dress_;
  std::vector<StoryRow> stories_;
  std::vector<JudgeRow> judge_;
  std::shared_ptr<const nlohmann::json> shop_;
  std::shared_ptr<const nlohmann::json> levels_;
  std::array<std::vector<std::string>, 3> poems_;
};

}  // namespace sandbox
