/*
 * Settles a slot's look by an ordered chain of early returns: the first case that matches decides
 * all five parts at once, and each later case may rely on the earlier ones having failed.
 */
#include "modes/chain/views/slot_look.h"

namespace game {

SlotLook LookOf(const SlotFacts& facts) {
  using G = SlotLook::Ground;
  using T = SlotLook::Tint;
  using X = SlotLook::Text;
  using F = SlotLook::Frame;
  if (facts.rowFull && facts.rowRight) {
    return {QuestionItemState::Right, G::Set, T::Right, facts.isStart ? X::StartTile : X::Placed, F::None};
  }
  if (facts.isStart) return {QuestionItemState::Set, G::Set, T::Normal, X::StartTile, F::None};
  if (facts.isTipSet) return {QuestionItemState::TipSet, G::Set, T::Normal, X::Placed, F::None};
  // Only a full row that is not right gets here, and start and tip slots have already left with
  // their plain look.
  if (facts.rowFull) {
    return {facts.selected ? QuestionItemState::WrongSelected : QuestionItemState::Wrong, G::Fill, T::Wrong,
            X::Placed, F::Wrong};
  }
  if (facts.filled) {
    return {QuestionItemState::Fill, G::Fill, T::Normal, X::Placed, facts.selected ? F::Normal : F::None};
  }
  return {facts.selected ? QuestionItemState::EmptySelected : QuestionItemState::Empty, G::Fill, T::Unchanged,
          X::Empty, facts.selected ? F::Normal : F::None};
}

}  // namespace game
