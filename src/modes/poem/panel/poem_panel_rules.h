#pragma once

#include <string>
#include <vector>

namespace game::poem {

enum class PoemLayerState { Home = 1, Game = 2, HomeOnlyAd = 3, End = 4, Locked = 5 };

struct PanelFacts {
  int playerLevel = 0;
  int startLevel = 0;
  int gameLeft = 0;
  int leftAdTimes = 0;
};

// The mode opens once the player has passed its start level; then a play of the day, else one for a video
// while the day's videos last.
PoemLayerState ChooseState(const PanelFacts& facts);

std::string LeftTimesText(int gameLeft);
std::string LockedText(int startLevel);
inline constexpr char kRestText[] = "休息一下\n明天再来吧～";

// The day's extra plays as stored; unreadable text leaves none.
int ParseLeftAdTimes(const std::string& stored);

// The whole poem with its right characters, a line a row.
std::string PoemAnswerText(const std::vector<std::string>& lines);

}  // namespace game::poem
