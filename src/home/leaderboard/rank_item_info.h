#pragma once

#include <cstdint>
#include <string>

#include "framework/json/json_codecs.h"

namespace game {

// What every ranking shows of a player, as the server lists them.
class RankEntry {
 public:
  int64_t uid = 0;
  std::string name;
  // The avatar's address.
  std::string headImg;
  int64_t gender = 0;
  // 1 is the first; 0 for a player without a place.
  int64_t rank = 0;
  int64_t flower = 0;

  void DescribeJson(JsonFields& json) { JSON_FIELDS(json, uid, name, headImg, gender, rank, flower); }
};

// One player on a leaderboard.
class RankItemInfo : public RankEntry {
 public:
  int64_t level = 0;
  // The combo count, on the combo board.
  int64_t score = 0;

  void DescribeJson(JsonFields& json) {
    RankEntry::DescribeJson(json);
    JSON_FIELDS(json, level, score);
  }
};

}  // namespace game
