/*
 * Compiles the ladders of heroes and houses, the rules for draws, and the fortune gods. Ladders
 * and rules are each reduced to a set of levels at which something falls due. The union of the
 * three sets gives the rows of the "upgrade" table, and each row holds running totals, not what is
 * new at that level. The fortune gods are separate and share no data with the ranks.
 */
#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>

#include "content_builder/tables/compilers.h"

namespace content {
namespace {

constexpr size_t kRanks = 33;
// The guides point at these two promotions.
constexpr int kFirstPromotionLevel = 2;
constexpr int kFirstHouseLevel = 7;
// The game makes all later rows by copying this one.
constexpr int kLastLevel = 10001;
// The highest value in the bag column; 0 means no bag.
constexpr int kLargeBag = 2;
constexpr size_t kMinFortuneGods = 6;
// In fen, and more than the first level pays: the guide expects one fortune god to be due, not two.
constexpr int kMinSecondNeed = 300;

// The levels at which each rank or draw falls due.
using DueLevels = std::set<int>;

// The exact row count is checked first, so that the first two rows can be read by index.
Tsv ReadLadder(const std::filesystem::path& file, int secondLevel) {
  Tsv ladder(file, {"rank", "name", "level", "bag"});
  ladder.RequireRows(kRanks, kRanks);
  ladder.RequireNumbered("rank");
  ladder.RequireUnique("name");
  if (ladder[0].Int("level") != 1) ladder[0].where.Fail("players start with rank 1, at level 1");
  if (ladder[1].Int("level") != secondLevel) ladder[1].where.Fail("the guide expects level {}", secondLevel);
  return ladder;
}

// Strictly rising, so that no level asks for two ranks at once.
DueLevels RankLevels(const Tsv& ladder) {
  DueLevels levels;
  for (int last = 0; const Row& row : ladder) {
    last = row.Int("level", last + 1, kLastLevel);
    levels.insert(last);
  }
  return levels;
}

// Each rule adds evenly spaced levels: first 10, last 22 and every 4 give 10, 14, 18 and 22. A
// rule must start after the last level of the one before, and the first rule after
// kFirstHouseLevel, so 8 is the earliest draw.
DueLevels RecruitLevels(const Tsv& rules) {
  DueLevels levels;
  for (int last = kFirstHouseLevel; const Row& rule : rules) {
    const int first = rule.Int("first", last + 1);
    const int every = rule.Int("every", 1, kLastLevel);
    last = rule.Int("last", first, kLastLevel);
    // Makes sure that the loop below really lands on last. With last 21 in place of 22, 11 % 4
    // leaves 3 and the rule is refused.
    if ((last - first) % every != 0) rule.where.Fail("steps of {} from {} miss {}", every, first, last);
    for (int level = first; level <= last; level += every) levels.insert(level);
  }
  // Also catches a file without rules. It guarantees that Upgrades has a row for the last level.
  if (!levels.contains(kLastLevel)) rules.Fail("the draws must last until level {}", kLastLevel);
  return levels;
}

// Counts the levels up to and including this one: of 1, 2 and 7, two are due by level 6 and three
// by level 7.
int DueBy(const DueLevels& levels, int level) {
  return static_cast<int>(std::distance(levels.begin(), levels.upper_bound(level)));
}

// A level at which several things fall due still gets one row. At level 7, for example, house is
// 2, for the ranks at levels 1 and 7, and Wife_number is 0, because draws start later.
Json Upgrades(const DueLevels& heroes, const DueLevels& houses, const DueLevels& recruits) {
  DueLevels levels = recruits;
  levels.insert(heroes.begin(), heroes.end());
  levels.insert(houses.begin(), houses.end());
  Json rows;
  for (const int level : levels) {
    rows[std::to_string(level)] = {{"Wife_number", DueBy(recruits, level)},
                                   {"house", DueBy(houses, level)},
                                   {"hero", DueBy(heroes, level)},
                                   {"id", level},
                                   {"levelup", 0}};
  }
  return rows;
}

Json Names(std::string_view kind, const Tsv& ladder) {
  Json names;
  for (const Row& row : ladder) names.push_back(row.Text("name"));
  return {{"item", kind}, {"name", names}};
}

Json Bags(const Tsv& ladder) {
  Json bags = Json::object();
  for (const Row& row : ladder) {
    // A bag of 0 counts as false, so that rank gets no entry.
    if (const int bag = row.Int("bag", 0, kLargeBag)) bags[row.Text("rank")] = bag;
  }
  return bags;
}

}  // namespace

void CompileRanks(const std::filesystem::path& folder, Tables& tables) {
  const Tsv heroes = ReadLadder(folder / "heroes.tsv", kFirstPromotionLevel);
  const Tsv houses = ReadLadder(folder / "houses.tsv", kFirstHouseLevel);
  const Tsv recruits(folder / "recruits.tsv", {"first", "last", "every"});
  tables.AddConfig("upgrade", Upgrades(RankLevels(heroes), RankLevels(houses), RecruitLevels(recruits)));
  tables.AddConfig("stage", {{"role", Names("role", heroes)}, {"house", Names("house", houses)}});
  tables.AddConfig("redBagUpgrade", {{"house", Bags(houses)}, {"role", Bags(heroes)}});
  for (const Row& row : heroes) tables.AddNeed(row.where, "UI/Home/Heroes/hero_{}.ui", row.Text("rank"));
  for (const Row& row : houses) tables.AddNeed(row.where, "Textures/Houses/house_{}.png", row.Text("rank"));
}

void CompileFortuneGods(const std::filesystem::path& folder, Tables& tables) {
  const Tsv gods(folder / "fortune_gods.tsv", {"level", "name", "need", "res"});
  gods.RequireRows(kMinFortuneGods);
  gods.RequireNumbered("level");
  if (gods[0].Int("need") != 0) gods[0].where.Fail("the first fortune god must be free");
  Json rows;
  // Each need must be above the one before, and from the second on at least 300. After the free
  // first god, least is max(1, 300) = 300; after a need of 500 it is 501.
  for (int least = 0; const Row& god : gods) {
    const int need = god.Int("need", least);
    least = std::max(need + 1, kMinSecondNeed);
    rows[god.Text("level")] = {
        {"level", god.Int("level")}, {"name", god.Text("name")}, {"need", need}, {"res", god.Text("res")}};
    tables.AddNeed(god.where, "UI/Home/FortuneGods/{}.ui", god.Text("res"));
  }
  tables.AddConfig("fortuneGod", rows);
}

}  // namespace content
