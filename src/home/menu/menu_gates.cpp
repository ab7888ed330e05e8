/*
 * Pairs each mode's button with its start level from the online config; with a start level of 10,
 * the text names level 10 and the entry opens at level 11.
 */
#include "home/menu/menu_gates.h"

#include <fmt/format.h>

#include "config/config_mgr.h"

namespace game {

std::string MenuEntry::LockText() const { return fmt::format("通关{}关后解锁", startLevel); }

std::array<MenuEntry, 4> MenuEntries(const OnlineConf& conf) {
  return {MenuEntry{"dailyChallenge", conf.puzzle.startLevel, "challenge"},
          MenuEntry{"poem", conf.poemFight.startLevel, "poem"},
          MenuEntry{"judege", conf.judge.startLevel, "judge"},
          MenuEntry{"idiom", conf.loong.startLevel, "long"}};
}

}  // namespace game
