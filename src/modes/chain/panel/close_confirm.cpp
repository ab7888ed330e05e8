/*
 * Wires the two answers of the quit question; either one starts the overlay's hide, and quitting
 * first ends the current level through the game instance.
 */
#include "modes/chain/panel/close_confirm.h"

#include "engine/scene/fields.h"
#include "modes/chain/game/idiom_chain_game.h"
#include "ui_toolkit/buttons/only_one_click_button.h"

namespace game {

REGISTER_COMPONENT(IdiomChainCloseConfirm);

void IdiomChainCloseConfirm::OnCreate() {
  btnQuit->onClick.Add(this, &IdiomChainCloseConfirm::OnBtnQuitClick);
  btnContinue->onClick.Add(this, &IdiomChainCloseConfirm::OnBtnContinueClick);
}

void IdiomChainCloseConfirm::OnDestroy() {
  if (btnQuit) btnQuit->onClick.RemoveAll(this);
  if (btnContinue) btnContinue->onClick.RemoveAll(this);
}

void IdiomChainCloseConfirm::OnBtnQuitClick() {
  // With no run registered there is nothing to quit, and the overlay still closes.
  if (IdiomChainGame* game = IdiomChainGame::Instance()) game->QuitCurLevel();
  Hide();
}

void IdiomChainCloseConfirm::OnBtnContinueClick() { Hide(); }

void IdiomChainCloseConfirm::Describe(Fields& fields) {
  fields.Part("btnQuit", btnQuit);
  fields.Part("btnContinue", btnContinue);
}

}  // namespace game
