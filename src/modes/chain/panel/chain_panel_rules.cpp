/*
 * Picks the page by precedence: at startLevel 5 a level-5 player is still locked, whatever
 * timesLeft says.
 */
#include "modes/chain/panel/chain_panel_rules.h"

namespace game {

IdiomChainLayerState ChoosePage(int startLevel, int playerLevel, int timesLeft) {
  if (startLevel >= playerLevel) return IdiomChainLayerState::Locked;
  if (timesLeft <= 0) return IdiomChainLayerState::EndAll;
  return IdiomChainLayerState::GameHome;
}

}  // namespace game
