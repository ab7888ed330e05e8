#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "data/auto_level_conf.h"
#include "framework/json/json_codecs.h"

namespace game {

// What a grade plays: the class of the levels ending in each digit (0 for a barrier level), and the barrier
// recipes it draws from.
struct AutoLevelGradeConf {
  int id = 0;
  std::vector<int> segment;
  std::vector<int> barriers;
  std::vector<int> ruleDiff;
  std::vector<int> poemDiff;

  void DescribeJson(JsonFields& json) { JSON_FIELDS(json, id, segment, barriers, ruleDiff, poemDiff); }
};

// How a passed level of a class is rated: the bounds of the expected measure, and margins beyond them.
struct AutoLevelTimeConf {
  int id = 0;
  std::vector<int> range;
  int low1 = 0;
  int low2 = 0;
  int up1 = 0;
  int up2 = 0;

  void DescribeJson(JsonFields& json) { JSON_FIELDS(json, id, range, low1, low2, up1, up2); }
};

// The seconds spent on each idiom of the generated level being played.
struct LevelRecord {
  int level = 0;
  std::vector<int64_t> correctTime;
  int64_t curIdiomStartTime = 0;
  int64_t totalTimeBeforeLastPause = 0;

  void DescribeJson(JsonFields& json) {
    JSON_FIELDS(json, level, correctTime, curIdiomStartTime, totalTimeBeforeLastPause);
  }
};

// The four tables, as they are read.
struct AutoLevelTables {
  std::map<int, AutoLevelGradeConf> grades;
  std::map<int, AutoLevelTimeConf> times;
  std::map<int, AutoLevelConf> normal;
  std::map<int, AutoLevelConf> barrier;
};

// What the tables lack for the rules that read them, or "" when nothing.
std::string AutoLevelTablesProblem(const AutoLevelTables& tables);

}  // namespace game
