/*
 * Stores a daily text under two keys, the value and the server time at which it was set, and a
 * read trusts the value just when that time falls on today.
 */
#include <charconv>

#include "engine/engine.h"
#include "framework/time/time_util.h"
#include "framework/util/common_utils.h"

namespace game {
namespace {

std::string ValueKey(const std::string& name) { return "lastValue_" + name; }
std::string TimeKey(const std::string& name) { return "lastSetTime_" + name; }

// A stamp that cannot be read counts as long ago.
int64_t ReadStamp(const std::string& text) {
  int64_t stamp = 0;
  const char* end = text.data() + text.size();
  // The whole text must be a number: "12a" stops before the end and gives 0. A number too large
  // for 64 bits leaves the stamp at 0 too.
  return std::from_chars(text.data(), end, stamp).ptr == end ? stamp : 0;
}

}  // namespace

std::string CommonUtils::GetDailyPrefs(const std::string& name, const std::string& initial) {
  const Preferences& prefs = Engine::Instance().preferences();
  // A name that was never set has no stamp, is read as "0" and so goes the same way as an old one.
  if (!TimeUtil::IsToday(ReadStamp(prefs.GetString(TimeKey(name), "0")))) return initial;
  return prefs.GetString(ValueKey(name));
}

void CommonUtils::SetDailyPrefs(const std::string& name, const std::string& value) {
  Preferences& prefs = Engine::Instance().preferences();
  prefs.SetString(ValueKey(name), value);
  prefs.SetString(TimeKey(name), std::to_string(TimeUtil::ServerTime()));
}

}  // namespace game
