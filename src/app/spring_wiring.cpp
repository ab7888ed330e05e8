/*
 * Supplies the boss performer to the special levels, its end state to the board, and the event
 * panel to the home screen.
 */
#include "app/spring_wiring.h"

#include "home/home_links.h"
#include "modes/special/boss/boss_level_performance.h"
#include "modes/special/special_level_manager.h"
#include "modes/spring/new_year_panel.h"
#include "puzzle/board/board_links.h"

namespace game {

void WireSpring() {
  SpecialLevelManager::Instance().SetBossMaker([](Ref<TilesManager> board, Ref<EventBus> bus) {
    return std::make_unique<BossLevelPerformance>(std::move(board), std::move(bus));
  });
  BoardLinks::Instance().bossEndShowing = [] {
    // The cast gives null for no performer or another kind, so the answer is then false.
    const auto* boss =
        dynamic_cast<const BossLevelPerformance*>(SpecialLevelManager::Instance().performance());
    return boss && boss->isEndShowing;
  };
  HomeLinks::Instance().showSpring = NewYearPanel::Show;
}

}  // namespace game
