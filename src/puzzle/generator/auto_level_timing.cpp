/*
 * Times each idiom of the level being played, rates the passed level by how much those times vary,
 * and moves the player's grade. OnLevelStart takes up the stored record or begins a new one,
 * pausing and resuming leave out the time between them, and OnIdiomRight closes one measurement.
 * _isRunning tells whether time since curIdiomStartTime is being counted. OnLevelEnd stops the
 * clock and passes the variance through Rating and Streak.
 */
#include <nlohmann/json.hpp>

#include <cmath>

#include "config/config_mgr.h"
#include "data/player_data.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "framework/events/game_global.h"
#include "framework/time/time_util.h"
#include "puzzle/generator/auto_level_gennerator.h"

// Timing the idioms of a generated level, and moving the grade by it.
namespace game {
namespace {

bool IsGaming() { return GameGlobal::Instance().isGaming; }

}  // namespace

void AutoLevelGennerator::OnLevelStart() {
  if (!_record) {
    const std::string text = engine::Engine::Instance().preferences().GetString(kRecordKey);
    // The blank record is set before parsing, so text that cannot be read leaves usable defaults
    // behind.
    _record = LevelRecord();
    if (!text.empty()) {
      try {
        _record = JsonExtensions::FromText<LevelRecord>(text);
      } catch (const JsonError& error) {
        LogWarning("{} is set aside: {}", kRecordKey, error.what());
      }
    }
  }
  if (_record->level == PlayerData::Instance().level) {
    ResumeTime();
  } else {
    *_record = LevelRecord{PlayerData::Instance().level, {}, TimeUtil::ServerTime(), 0};
  }
  _isRunning = true;
}

void AutoLevelGennerator::ResumeTime() {
  // Resuming while the clock runs must not move the start time, or the seconds since then would be
  // lost.
  if (!_record || !IsGaming() || _isRunning) return;
  _isRunning = true;
  _record->curIdiomStartTime = TimeUtil::ServerTime();
}

void AutoLevelGennerator::PauseTime() {
  if (!_record || !IsGaming() || !_isRunning) return;
  _isRunning = false;
  // The finished stretch is banked before saving, so the stored record holds it if play is taken
  // up later.
  _record->totalTimeBeforeLastPause += TimeUtil::ServerTime() - _record->curIdiomStartTime;
  SaveRecord();
}

void AutoLevelGennerator::OnIdiomRight() {
  if (!_record) return;
  const int64_t now = TimeUtil::ServerTime();
  // Ten seconds before a pause and five after it give 10 + 5 = 15.
  const int64_t elapsed = _record->totalTimeBeforeLastPause + now - _record->curIdiomStartTime;
  // A measure of zero or less, as when the clock was set back, is dropped, but the next idiom
  // still starts afresh.
  if (elapsed > 0) _record->correctTime.push_back(elapsed);
  _record->curIdiomStartTime = now;
  _record->totalTimeBeforeLastPause = 0;
}

void AutoLevelGennerator::SaveRecord() {
  if (_record)
    engine::Engine::Instance().preferences().SetString(kRecordKey, JsonExtensions::ToText(*_record));
}

void AutoLevelGennerator::OnLevelEnd() {
  _isRunning = false;
  UpdateUserAutoLevelGrade();
}

// How unevenly the idioms were solved: the variance of their seconds, to three decimals.
float AutoLevelGennerator::GetVariance() const {
  if (!_record || _record->correctTime.empty()) return 0;
  const std::vector<int64_t>& times = _record->correctTime;
  const int64_t count = static_cast<int64_t>(times.size());
  // Whole seconds throughout. A clock that jumped can leave an idiom with years, which must not overflow.
  int64_t sum = 0;
  for (const int64_t time : times) sum += time;
  // The mean is cut to a whole number: times 10 and 13 give 11, squares 1 + 4, and a variance of
  // 2.5.
  const int64_t mean = sum / count;
  float squares = 0;
  for (const int64_t time : times) {
    const float off = static_cast<float>(time - mean);
    squares += off * off;
  }
  const float variance = squares / static_cast<float>(count);
  return std::nearbyint(variance * 1000.0f) / 1000.0f;
}

// Even solving rates above 0 and uneven solving below. With range 10 to 20, up1 2, up2 5, low1 3
// and low2 8, a variance up to 5 gives 2, up to 8 gives 1, above 28 gives -2, above 23 gives -1,
// and the rest 0. The outer bounds are tested first, since a value past them is past the inner
// ones too.
int AutoLevelGennerator::Rating(float v, const AutoLevelTimeConf& t) const {
  const auto bound = [](int value) { return static_cast<float>(value); };
  if (v <= bound(t.range[0] - t.up2)) return 2;
  if (v <= bound(t.range[0] - t.up1)) return 1;
  if (v > bound(t.range[1] + t.low2)) return -2;
  if (v > bound(t.range[1] + t.low1)) return -1;
  return 0;
}

void AutoLevelGennerator::UpdateUserAutoLevelGrade() {
  PlayerData& player = PlayerData::Instance();
  if (player.level - 1 < ConfigMgr::Instance().GetOnlineConf().autoLevelStart) return;
  int diff = player.curAutolevelConf ? player.curAutolevelConf->diff : 0;
  // A class beyond the table is rated as the last one, so `at` below finds its key.
  diff = std::min(diff, static_cast<int>(tables_.times.size()));
  if (diff < 1) return;
  const int rating = Rating(GetVariance(), tables_.times.at(diff));
  if (rating == 0) {
    player.autoLevelState = 0;
    player.autoLevelCurStateCnt = 0;
    return;
  }
  Streak(rating);
}

// Two levels rated the same way in a row move the grade.
void AutoLevelGennerator::Streak(int rating) {
  PlayerData& player = PlayerData::Instance();
  int state = player.autoLevelState;
  int count = player.autoLevelCurStateCnt;
  // The product is 0 when no streak is open and negative when the direction turns. In both cases
  // this rating starts a new streak.
  if (state * rating <= 0) {
    state = rating;
    count = 1;
  } else {
    state += rating;
    ++count;
  }
  if (count >= 2) {
    // Ratings 1 and 1, or 1 and 2, move the grade by one step, and 2 and 2 by two. Negative
    // ratings mirror this.
    const int step = state >= 4 ? 2 : state >= 2 ? 1 : state <= -4 ? -2 : state <= -2 ? -1 : 0;
    const int grades = static_cast<int>(tables_.grades.size());
    if (step != 0) player.autoLevelGrade = std::clamp(player.autoLevelGrade + step, 1, std::max(grades, 1));
    state = 0;
    count = 0;
  }
  player.autoLevelState = state;
  player.autoLevelCurStateCnt = count;
}

}  // namespace game
