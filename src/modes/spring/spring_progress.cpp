/*
 * Turns the spring event's state and the player's counters into the numbers and texts that the
 * panel shows. SpringProgressOf picks the phase, and its nianPhase flag then selects the matching
 * rules.
 */
#include "modes/spring/spring_progress.h"

#include <algorithm>

#include "framework/time/time_util.h"

namespace game {

float SpringProgress::Fraction() const {
  // Tested first, as the division below needs a positive max. A value of 30 with a max of 20 gives
  // 1.5 and is clamped to 1.
  if (max <= 0) return 1;
  return std::clamp(static_cast<float>(value) / static_cast<float>(max), 0.f, 1.f);
}

std::optional<SpringProgress> SpringProgressOf(SpringState state, const ConfTheSpring& conf, int nianProgress,
                                               int fireProgress) {
  if (state == SpringState::StateOne) return SpringProgress{true, "驱赶进度", nianProgress, conf.nianMax};
  if (state == SpringState::StateTwo)
    return SpringProgress{false, "收集进度", fireProgress, conf.fireworksMax};
  return std::nullopt;
}

SpringRules SpringRulesOf(bool nianPhase) {
  if (nianPhase)
    return {"年兽来袭说明",
            "活动期间关卡内会出现捣乱的年兽，完成年兽所在的成语驱赶年兽。驱赶完成后可获得奖励<color=#FF9000>"
            "限定吉祥物</color>。年兽每<color=#FF9000>5</color>关必定出现，大家赶快行动起来吧～"};
  return {"爆竹声声说明",
          "活动期间关卡内会出现捣乱的年兽，完成年兽所在的成语收集爆竹。收集完成后可获得奖励<color=#FF9000>"
          "限定天空</color>。年兽每<color=#FF9000>5</color>关必定出现，大家赶快行动起来吧～"};
}

std::string SpringCountdown(int64_t seconds) {
  return TimeUtil::FormatTime(seconds, "活动倒计时：dd天HH小时mm分");
}

}  // namespace game
