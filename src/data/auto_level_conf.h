#pragma once

#include "framework/json/json_codecs.h"

namespace game {

// The adaptive generator's parameters for one level. The generator fills it; the player's save keeps it.
struct AutoLevelConf {
  int sum = 0;
  int hard = 0;
  int stay = 0;
  int middle = 0;
  int take = 0;
  int easy = 0;
  int type = 0;
  int id = 0;
  int diff = 0;
  int overlap = 0;

  void DescribeJson(JsonFields& json) {
    JSON_FIELDS(json, sum, hard, stay, middle, take, easy, type, id, diff, overlap);
  }
  bool operator==(const AutoLevelConf&) const = default;
};

}  // namespace game
