/*
 * Connects the general hint button to the chain mode: the count comes from IdiomChainData, both
 * signals from the shared event hub.
 */
#include "modes/chain/views/chain_tip.h"

#include "engine/scene/component_registry.h"
#include "framework/events/game_global.h"
#include "modes/chain/state/idiom_chain_data.h"

namespace game {

REGISTER_COMPONENT(IdiomChainTip);

int IdiomChainTip::TipsLeft() const { return IdiomChainData::Instance().leftTip(); }
Signal<>& IdiomChainTip::Moves() const { return Events().OnGameAction; }
Signal<>& IdiomChainTip::CountChanges() const { return Events().OnIdiomChainTipCountChange; }

}  // namespace game
