#pragma once

#include <cstdint>
#include <optional>

#include "framework/json/json_codecs.h"

namespace game {

// The judge quiz's part of the server's user record ("activityData", "typo").
struct JudgeInitData {
  int remainCount = 0;
  int64_t typoLastAt = 0;
  int judgeStart = 0;
  int judgeEnd = 0;
  int judgeRewardCnt = 0;
  // The wins the server has paid, counted as the device counts them; absent from a server that has the
  // device count from 0 at every record.
  std::optional<int> localPassedCount;

  void DescribeJson(JsonFields& json) {
    JSON_FIELDS(json, remainCount, typoLastAt, judgeStart, judgeEnd, judgeRewardCnt, localPassedCount);
  }
};

}  // namespace game
