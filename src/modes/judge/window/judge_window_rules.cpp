/*
 * Decides from the quiz state which panel the window shows, and words its texts. The choice takes
 * a running or won game first, then the level lock, then the day's chances.
 */
#include "modes/judge/window/judge_window_rules.h"

#include <fmt/format.h>

#include "modes/judge/play/judge_play_rules.h"
#include "modes/judge/state/judge_data.h"

namespace game::judge {

std::string LockedTip(int startLevel) {
  return fmt::format("完成第 <size=54><color=#66cc66>{}</color></size> 关后解锁", startLevel);
}

WindowChoice ChooseState(JudgeData& data, const ChoiceInputs& in) {
  // The body runs at most once: it returns, or sets StartTime to 0, which ends the loop and falls
  // through to the choice for a new game.
  while (data.StartTime != 0 && !data.IsAnswerWrong) {
    if (data.CorrectCnt != kQuestions) {
      if (in.now - data.StartTime >= kGameSeconds) return {JudgeState::TimeOver};
      return {JudgeState::Open};
    }
    if (data.LastTime != 0 && in.isToday && in.isToday(data.LastTime)) return {JudgeState::BoxNoOpen};
    data.StartTime = 0;
    data.RemainChances = JudgeData::kDailyChances;
  }
  // The start level itself is still locked: with startLevel 10, level 10 gets the notice and level
  // 11 may play.
  if (in.playerLevel <= in.startLevel) return {JudgeState::Close, LockedTip(in.startLevel), false};
  if (data.RemainChances > 0) return {JudgeState::Open};
  return {JudgeState::Close, kNoCasesTip, in.leftAdTimes > 0};
}

std::string TimeOverAnswerText(int correct) { return fmt::format("你答对了{}题", correct); }
std::string TimeOverCountText(int remain) { return fmt::format("今天还剩 {} 次挑战机会", remain); }
std::string ProgressText(int correct) { return fmt::format("{}/ 21题", correct); }
std::string ChancesText(int remain) { return fmt::format("(今日还有{}次挑战机会)", remain); }
std::string ClockText(int64_t seconds) { return fmt::format("{}秒", seconds); }

}  // namespace game::judge
