/*
 * Points the mode menu's and the announcement board's links at the same idiom chain window, so
 * both open it alike.
 */
#include "app/chain_wiring.h"

#include "home/menu/menu_links.h"
#include "home/notice_board/notify_links.h"
#include "modes/chain/panel/idiom_chain_layer.h"

namespace game {

void WireIdiomChain() {
  MenuLinks::Instance().showIdiomChain = IdiomChainLayer::Show;
  NotifyLinks::Instance().showIdiomChain = IdiomChainLayer::Show;
}

}  // namespace game
