/*
 * Holds the panels' decisions and texts as plain functions of their arguments, without reading any
 * game state.
 */
#include "modes/poem/panel/poem_panel_rules.h"

#include <fmt/format.h>

#include <charconv>

namespace game::poem {

PoemLayerState ChooseState(const PanelFacts& facts) {
  // The start level itself is still locked: with a start level of 10, a player at 10 gets Locked
  // and one at 11 goes on to the counters.
  if (facts.playerLevel <= facts.startLevel) return PoemLayerState::Locked;
  if (facts.gameLeft >= 1) return PoemLayerState::Home;
  if (facts.leftAdTimes >= 1) return PoemLayerState::HomeOnlyAd;
  return PoemLayerState::End;
}

std::string LeftTimesText(int gameLeft) { return fmt::format("(今日还有{}次挑战机会)", gameLeft); }

std::string LockedText(int startLevel) {
  return fmt::format("完成第 <size=54><color=#66cc66>{}</color></size> 关后解锁", startLevel);
}

int ParseLeftAdTimes(const std::string& stored) {
  int value = 0;
  const char* end = stored.data() + stored.size();
  const auto [at, failure] = std::from_chars(stored.data(), end, value);
  // The whole string must be a number that fits an int: "3" gives 3, while "3x", an empty string
  // or an overflowing number gives 0.
  return failure == std::errc() && at == end ? value : 0;
}

std::string PoemAnswerText(const std::vector<std::string>& lines) {
  std::string text;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += '\n';
    text += lines[i];
  }
  return text;
}

}  // namespace game::poem
