#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/json/json_codecs.h"

namespace game {

// One player of the flower rank, as the server lists them.
class ChallengeRankItemInfo {
 public:
  int64_t uid = 0;
  std::string name;
  std::string headImg;
  int64_t gender = 0;
  // 1 is the first.
  int64_t rank = 0;
  int64_t flower = 0;
  int64_t level = 0;

  void DescribeJson(JsonFields& json) { JSON_FIELDS(json, uid, name, headImg, gender, rank, flower, level); }
};

// One player of the day's challenge, or of the player's own level, with the seconds they took.
class DailyRankItemInfo {
 public:
  int64_t uid = 0;
  std::string name;
  std::string headImg;
  int64_t gender = 0;
  int64_t rank = 0;
  int64_t flower = 0;
  int64_t duration = 0;

  void DescribeJson(JsonFields& json) {
    JSON_FIELDS(json, uid, name, headImg, gender, rank, flower, duration);
  }
};

using ChallengeRankRows = std::vector<std::shared_ptr<ChallengeRankItemInfo>>;
using DailyRankRows = std::vector<std::shared_ptr<DailyRankItemInfo>>;

// The rows under a reply's "data"."ranks"; none when the reply carries no list. Throws JsonError for rows
// that do not fit.
template <class Rows>
Rows ReadRankRows(const Json& reply);

}  // namespace game
