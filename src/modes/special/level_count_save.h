#pragma once

#include <string>

#include "framework/json/json_codecs.h"

namespace game {

// What a special level keeps of an unfinished level between visits: its count, and the level it was for.
struct LevelCountSave {
  int curSpecialCount = 0;
  int level = 0;
  void DescribeJson(JsonFields& json) { JSON_FIELDS(json, curSpecialCount, level); }
};

// The count kept under the preference `key` for `level`; 0 when none is, when it was for another level, or
// when it cannot be read.
int LoadLevelCount(const std::string& key, int level);
void SaveLevelCount(const std::string& key, int count, int level);

}  // namespace game
