#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/json/json_codecs.h"

namespace game {

// What every row of the challenge's rankings shows of a player, as the server lists them.
class ChallengeRankEntry {
 public:
  int64_t uid = 0;
  std::string name;
  std::string headImg;
  int64_t gender = 0;
  // 1 is the first.
  int64_t rank = 0;
  int64_t flower = 0;

  void DescribeJson(JsonFields& json) { JSON_FIELDS(json, uid, name, headImg, gender, rank, flower); }
};

// One player of the flower rank.
class ChallengeRankItemInfo : public ChallengeRankEntry {
 public:
  int64_t level = 0;

  void DescribeJson(JsonFields& json) {
    ChallengeRankEntry::DescribeJson(json);
    JSON_FIELDS(json, level);
  }
};

// One player of the day's challenge, or of the player's own level, with the seconds they took.
class DailyRankItemInfo : public ChallengeRankEntry {
 public:
  int64_t duration = 0;

  void DescribeJson(JsonFields& json) {
    ChallengeRankEntry::DescribeJson(json);
    JSON_FIELDS(json, duration);
  }
};

using ChallengeRankRows = std::vector<std::shared_ptr<ChallengeRankItemInfo>>;
using DailyRankRows = std::vector<std::shared_ptr<DailyRankItemInfo>>;

}  // namespace game
