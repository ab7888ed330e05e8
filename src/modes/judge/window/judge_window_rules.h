#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace game {
class JudgeData;
}

namespace game::judge {

// Which panel the window shows; the numbers are those of the saved and logged state.
enum class JudgeState { None = 0, BoxNoOpen = 1, TimeOver = 2, Open = 3, Close = 4 };

inline constexpr char kCollectTip[] = "请领取断案奖励";
inline constexpr char kNoCasesTip[] = "没有案子可断了\n明天再来吧～";

struct WindowChoice {
  JudgeState state = JudgeState::Open;
  // For Close: the notice and whether it offers a game for a video.
  std::string tip;
  bool showAgain = false;
};

struct ChoiceInputs {
  int64_t now = 0;
  int playerLevel = 0;
  int startLevel = 0;
  int leftAdTimes = 0;
  std::function<bool(int64_t)> isToday;
};

std::string LockedTip(int startLevel);

// Picks the window's panel from the quiz state. A won game whose reward was not collected on its own day
// is dropped, and the day's chances come back with it (not saved: the next save writes them).
WindowChoice ChooseState(JudgeData& data, const ChoiceInputs& in);

std::string TimeOverAnswerText(int correct);
std::string TimeOverCountText(int remain);
std::string ProgressText(int correct);
std::string ChancesText(int remain);
std::string ClockText(int64_t seconds);

}  // namespace game::judge
