/*
 * Holds the texts, reward and progress numbers of one task and answers simple questions about
 * them.
 */
#pragma once

#include <optional>
#include <string>

namespace game {

// A task of the offer wall. Nothing fills one yet.
struct WallTaskData {
  std::string taskId;
  std::string name;
  std::string icon;
  std::string desc;
  std::optional<std::string> actionName;
  int awareValue = 0;
  int status = 0;
  int awareAccpetType = 0;
  int awareAccpetStatus = 0;

  std::string action() const { return actionName.value_or("去玩"); }
  bool isAwardAuto() const { return awareAccpetType == 1; }
  bool isAwarded() const { return awareAccpetStatus != 0; }
  bool isFinished() const { return status > 1; }
  // Looks at neither isFinished() nor isAwarded(), so a repeated call returns the same amount
  // again.
  int getAward() {
    awareAccpetStatus = 1;
    return awareValue;
  }
};

}  // namespace game
