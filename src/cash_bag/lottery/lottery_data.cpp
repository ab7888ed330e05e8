/*
 * Keeps the lottery's remaining draws and the time of the last video draw in the preferences. The
 * counts are one JSON text, read by the constructor and rewritten by SaveData; the video time has
 * its own key, so saving counts leaves the cooldown alone.
 */
#include "cash_bag/lottery/lottery_data.h"

#include <charconv>
#include <string>

#include "config/config_mgr.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/preferences.h"
#include "framework/json/json_extensions.h"
#include "framework/time/time_util.h"

namespace game {
namespace {

Preferences& Prefs() { return Engine::Instance().preferences(); }

}  // namespace

LotteryData& LotteryData::Instance() { return Singleton<LotteryData>(); }

LotteryData::LotteryData() {
  const std::string stored = Prefs().GetString(SaveKey);
  if (stored.empty()) return;
  try {
    JsonExtensions::Populate(*JsonExtensions::Parse(stored), *this);
  } catch (const JsonError& error) {
    LogError("The stored lottery counts cannot be read: {}", error.what());
    // A failed read may have filled some fields already, so all are reset. Time 0 is not today,
    // and both kinds of draw then count as available.
    leftFreeCount = leftAdCount = 0;
    lastLotteryTime = 0;
  }
}

void LotteryData::SaveData(int freeLeft, int adLeft) {
  leftFreeCount = freeLeft;
  leftAdCount = adLeft;
  lastLotteryTime = TimeUtil::ServerTime();
  Prefs().SetString(SaveKey, JsonExtensions::ToText(*this));
}

// A stored 0 blocks the draw only on the day it was saved.
bool LotteryData::HasFreeTime() const { return !TimeUtil::IsToday(lastLotteryTime) || leftFreeCount > 0; }

bool LotteryData::HasAdTime() const { return !TimeUtil::IsToday(lastLotteryTime) || leftAdCount > 0; }

int64_t LotteryData::LastAdTime() {
  const std::string text = Prefs().GetString(kLastAdKey, "0");
  int64_t value = 0;
  const auto [end, failed] = std::from_chars(text.data(), text.data() + text.size(), value);
  return failed == std::errc() && end == text.data() + text.size() ? value : 0;
}

void LotteryData::SetLastAdTime(int64_t serverTime) {
  Prefs().SetString(kLastAdKey, std::to_string(serverTime));
}

int64_t LotteryData::CooldownLeft() {
  // With the last video at 1000 and a cd of 600, server time 1200 leaves 400 and 1700 gives -100.
  return LastAdTime() + ConfigMgr::Instance().GetOnlineConf().lottery.cd - TimeUtil::ServerTime();
}

}  // namespace game
