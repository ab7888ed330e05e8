#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/json/json_codecs.h"

namespace game {

struct ConfFirst;

// A cell that holds a placed candidate.
struct TileSave {
  int x = 0;
  int y = 0;
  std::string answer;
  // Placed by a hint.
  bool isTip = false;

  void DescribeJson(JsonFields& json) { JSON_FIELDS(json, x, y, answer, isTip); }
};

// A level in progress, as it is stored between runs.
struct LevelSave {
  std::vector<TileSave> tileList;
  // The selected cell, or -1 and -1.
  int x = -1;
  int y = -1;
  int curScore = 0;
  int curLevelMaxCombo = 0;
  int curUseTipCnt = 0;
  // The level's characters in order: they tell which board the save belongs to.
  std::vector<std::string> words;

  void DescribeJson(JsonFields& json) {
    JSON_FIELDS(json, tileList, x, y, curScore, curLevelMaxCombo, curUseTipCnt, words);
  }

  std::string ToJson() const;
  // None for text that is no save, or one whose cells lie off the board.
  static std::optional<LevelSave> Parse(std::string_view text);
  bool Matches(const ConfFirst& level) const;
};

}  // namespace game
