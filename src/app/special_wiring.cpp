/*
 * Gives the level screen access to SpecialLevelManager through LevelLinks, so that it need not
 * know the manager or its performers.
 */
#include "app/special_wiring.h"

#include "modes/special/gold_help_panel.h"
#include "modes/special/special_level_manager.h"
#include "puzzle/level/level_links.h"

namespace game {

void WireSpecialLevels() {
  LevelLinks& level = LevelLinks::Instance();
  level.initSpecialLevel = [](TilesManager& board, EventBus& bus) {
    SpecialLevelManager::Instance().Init(board, bus);
  };
  level.specialLevel = []() -> std::optional<SpecialLevelState> {
    const ISpecialLevelPerformanceBase* performer = SpecialLevelManager::Instance().performance();
    // An ordinary level has no performer and answers nothing; otherwise the state holds the values
    // at this call.
    if (!performer) return std::nullopt;
    return SpecialLevelState{.mod = performer->mod, .curSpecialCount = performer->curSpecialCount};
  };
  level.showGoldHelp = GoldHelpPanel::Show;
}

}  // namespace game
