#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/json/json_codecs.h"
#include "home/leaderboard/rank_item_info.h"

namespace game {

// One player of the flower rank.
class ChallengeRankItemInfo : public RankEntry {
 public:
  int64_t level = 0;

  void DescribeJson(JsonFields& json) {
    RankEntry::DescribeJson(json);
    JSON_FIELDS(json, level);
  }
};

// One player of the day's challenge, or of the player's own level, with the seconds they took.
class DailyRankItemInfo : public RankEntry {
 public:
  int64_t duration = 0;

  void DescribeJson(JsonFields& json) {
    RankEntry::DescribeJson(json);
    JSON_FIELDS(json, duration);
  }
};

using ChallengeRankRows = std::vector<std::shared_ptr<ChallengeRankItemInfo>>;
using DailyRankRows = std::vector<std::shared_ptr<DailyRankItemInfo>>;

}  // namespace game
