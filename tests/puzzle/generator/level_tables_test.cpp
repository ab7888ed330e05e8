#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <sstream>

#include "app/options.h"
#include "framework/json/json_extensions.h"
#include "puzzle/generator/board_referee.h"

namespace test {
namespace {

using game::ConfFirst;

nlohmann::json BuiltTable(const std::string& name) {
  std::ifstream file(game::BuiltInContentFolder() / "Assets/Res/Configs" / name);
  std::stringstream text;
  text << file.rdbuf();
  return nlohmann::json::parse(text.str());
}

std::vector<ConfFirst> Levels() {
  std::vector<ConfFirst> levels;
  const nlohmann::json table = BuiltTable("first.json");
  for (const auto& [key, row] : table.items()) {
    // A row is a JSON string that itself contains JSON, so it is parsed a second time.
    levels.push_back(game::JsonExtensions::FromText<ConfFirst>(row.get<std::string>()));
    EXPECT_EQ(std::to_string(levels.back().id), key);
  }
  // Object keys come in text order, with 10 before 2, so the levels must be sorted by number
  // before their neighbours can be compared.
  std::ranges::sort(levels, {}, &ConfFirst::id);
  return levels;
}

std::vector<ConfFirst> Backups() {
  std::vector<ConfFirst> levels;
  for (const auto& row : BuiltTable("firstBackup.json"))
    levels.push_back(game::JsonExtensions::FromText<ConfFirst>(row.get<std::string>()));
  return levels;
}

// The blank that a fresh board selects: the leftmost of the highest row that has one.
int FirstSelected(const ConfFirst& level) {
  // The highest row has the greatest y. A level without blanks gives -1, which callers must test
  // before indexing.
  int chosen = -1;
  for (const int cell : level.answer) {
    if (chosen < 0 || level.posy[cell] > level.posy[chosen] ||
        (level.posy[cell] == level.posy[chosen] && level.posx[cell] < level.posx[chosen]))
      chosen = cell;
  }
  return chosen;
}

// Distance is measured from the latest earlier level with the idiom: one seen at index 0 may
// return at 31 but not at 30. An idiom listed twice in one level has distance 0 and fails too.
void ExpectNoIdiomReturnsWithin30(const std::vector<ConfFirst>& levels) {
  std::map<std::string, size_t> lastSeen;
  for (size_t i = 0; i < levels.size(); ++i) {
    for (const std::string& idiom : levels[i].idiom) {
      if (const auto seen = lastSeen.find(idiom); seen != lastSeen.end())
        EXPECT_GT(i - seen->second, 30u) << idiom << " returns at " << i;
      lastSeen[idiom] = i;
    }
  }
}

TEST(LevelTables, TheFirstLevelTeachesTheFirstMove) {
  const ConfFirst first = Levels().at(0);
  ASSERT_EQ(first.id, 1);
  EXPECT_NE(std::ranges::find(first.idiom, "万马奔腾"), first.idiom.end());
  const int selected = FirstSelected(first);
  ASSERT_GE(selected, 0);
  EXPECT_EQ(first.word[selected], "腾");
  EXPECT_GE(first.answer.size(), 3u) << "a few more blanks";
  // With these three shown, 腾 is the only character the player has to find for the idiom.
  for (const char* given : {"万", "马", "奔"}) {
    const auto cell = std::ranges::find(first.word, given) - first.word.begin();
    EXPECT_EQ(std::ranges::find(first.answer, cell), first.answer.end()) << given << " is shown";
  }
}

TEST(LevelTables, DifficultyRisesGentlyAndEveryBoardIsFair) {
  const BuiltPools pools = ReadBuiltPools();
  const BoardReferee referee(pools.All());
  const std::vector<ConfFirst> levels = Levels();
  // The totals below index up to 119, so a shorter table has to stop the test here.
  ASSERT_GE(levels.size(), 120u);
  for (size_t i = 0; i < levels.size(); ++i) {
    EXPECT_EQ(levels[i].id, static_cast<int>(i + 1));
    for (const std::string& fault : referee.Faults(levels[i]))
      ADD_FAILURE() << "level " << i + 1 << ": " << fault;
    if (i + 1 <= 20) EXPECT_TRUE(levels[i].barrier.empty()) << "level " << i + 1 << " has barriers";
    // A level may hold at most one idiom more than the one before it, but may drop by any number.
    if (i > 0) EXPECT_LE(levels[i].idiom.size(), levels[i - 1].idiom.size() + 1) << "a jump at " << i + 1;
  }
  const ConfFirst& second = levels[1];
  EXPECT_EQ(second.idiom.size(), 2u);
  for (const std::string& idiom : second.idiom)
    EXPECT_NE(std::ranges::find(pools.easy, idiom), pools.easy.end()) << idiom << " is no easy idiom";
  // The end is exclusive: (1, 21) covers levels 2 to 21 and (100, 120) covers 101 to 120. Both
  // span twenty levels, so their totals compare directly.
  const auto size = [&](size_t from, size_t to) {
    size_t idioms = 0, blanks = 0;
    for (size_t i = from; i < to; ++i) idioms += levels[i].idiom.size(), blanks += levels[i].answer.size();
    return std::pair(idioms, blanks);
  };
  EXPECT_LT(size(1, 21).first, size(100, 120).first);
  EXPECT_LT(size(1, 21).second, size(100, 120).second);
  // Keeps the rule for the first twenty levels meaningful, as a table with no barriers at all
  // would satisfy it.
  EXPECT_TRUE(std::ranges::any_of(levels, [](const ConfFirst& level) { return !level.barrier.empty(); }));
  ExpectNoIdiomReturnsWithin30(levels);
}

TEST(LevelTables, TheStandInsAreFairBoardsToo) {
  const BoardReferee referee(ReadBuiltPools().All());
  const std::vector<ConfFirst> backups = Backups();
  ASSERT_GE(backups.size(), 100u);
  for (size_t i = 0; i < backups.size(); ++i) {
    for (const std::string& fault : referee.Faults(backups[i]))
      ADD_FAILURE() << "stand-in " << i << ": " << fault;
  }
  ExpectNoIdiomReturnsWithin30(backups);
}

}  // namespace
}  // namespace test
