#pragma once

#include <cstdint>
#include <string>

#include "framework/json/json_codecs.h"

namespace game {

// One player on a leaderboard, as the server lists them.
class RankItemInfo {
 public:
  int64_t uid = 0;
  std::string name;
  // The avatar's address.
  std::string headImg;
  int64_t gender = 0;
  // 1 is the first; 0 for a player without a place.
  int64_t rank = 0;
  int64_t flower = 0;
  int64_t level = 0;
  // The combo count, on the combo board.
  int64_t score = 0;

  void DescribeJson(JsonFields& json) {
    JSON_FIELDS(json, uid, name, headImg, gender, rank, flower, level, score);
  }
};

}  // namespace game
