#pragma once

#include <cstdint>

#include "framework/common.h"
#include "framework/json/json_fields.h"

namespace game {

// The day's lottery draws as the server last reported them, kept in the preferences. Counts stored on an
// earlier day mean nothing: until fresh ones arrive both kinds of draw count as available.
class LotteryData {
 public:
  static constexpr char SaveKey[] = "lotteryData";
  static constexpr char kLastAdKey[] = "lastAdLotteryTime";
  static constexpr char kPoolKey[] = "lotteryPool";

  int leftFreeCount = 0;
  int leftAdCount = 0;
  int64_t lastLotteryTime = 0;

  // Read from the preferences on first use.
  static LotteryData& Instance();
  LotteryData();

  void SaveData(int leftFreeCount, int leftAdCount);
  bool HasFreeTime() const;
  bool HasAdTime() const;
  bool HasTimes() const { return HasFreeTime() || HasAdTime(); }

  // The server time of the last draw paid by a video; 0 when none or unreadable.
  static int64_t LastAdTime();
  static void SetLastAdTime(int64_t serverTime);
  // Seconds of the cooldown after a video draw still to run; 0 or less when none.
  static int64_t CooldownLeft();

  void DescribeJson(JsonFields& json) { JSON_FIELDS(json, leftFreeCount, leftAdCount, lastLotteryTime); }
};

}  // namespace game
