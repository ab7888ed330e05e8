/*
 * Runs an overlay's pop-in and closing, with one ticket deciding whether a finished close may
 * still switch the node off.
 */
#include "modes/chain/panel/overlay.h"

#include "ui_toolkit/panels/on_show_ani.h"

namespace game {

Task<> ChainOverlay::Show() {
  ++ticket_;
  node().SetActive(true);
  if (auto* pop = node().Get<OnShowAni>()) co_await pop->PlayOnShowAnimation();
}

Task<> ChainOverlay::Hide() {
  const int ticket = ++ticket_;
  if (!node().activeSelf()) co_return;
  if (auto* pop = node().Get<OnShowAni>()) co_await pop->PlayOnCloseAnimation();
  // If Hide took ticket 2 and a Show meanwhile made it 3, the node stays on.
  if (ticket == ticket_) node().SetActive(false);
}

}  // namespace game
