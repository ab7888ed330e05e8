/*
 * Turns a stored countdown into the seconds left by the server's clock, and picks the phase of the
 * spring event from the player's level and progress.
 */
#include "config/online_records.h"

#include "config/config_mgr.h"
#include "framework/time/time_util.h"

namespace game {

// Goes below 0 once the time has run out; nothing clamps it.
int64_t ConfNotify::timeLeft() const { return _timeLeft + _setTime - TimeUtil::ServerTime(); }

void ConfNotify::setTimeLeft(int64_t seconds) {
  _timeLeft = seconds;
  _setTime = TimeUtil::ServerTime();
}

void ConfNotify::DescribeJson(JsonFields& json) {
  JSON_FIELDS(json, bid, img, action, level, showType);
  // Reading also stamps the moment the count is relative to: 100 read at server time 1000 leaves
  // 70 at 1030.
  json.Field("timeLeft", _timeLeft).OnRead([this] { _setTime = TimeUtil::ServerTime(); });
}

SpringState ConfTheSpring::state() const {
  const ConfigHost& player = ConfigMgr::Instance().host();
  if (timeLeft <= 0 || player.level() < startLevel) return SpringState::Close;
  if (player.nianProgress() < nianMax) return SpringState::StateOne;
  if (player.fireProgress() < fireworksMax) return SpringState::StateTwo;
  return SpringState::End;
}

}  // namespace game
