/*
 * Checks two rule functions of the chain mode as plain tables, without a fixture or an engine.
 * LookOf turns the facts about a slot and its row into a state, ground, tint, text and frame;
 * ChoosePage turns two levels and the plays left into a page.
 */
#include <gtest/gtest.h>

#include "modes/chain/panel/chain_panel_rules.h"
#include "modes/chain/views/slot_look.h"

namespace game {
namespace {

using G = SlotLook::Ground;
using T = SlotLook::Tint;
using X = SlotLook::Text;
using F = SlotLook::Frame;

// One expected look. Facts that a row of the table does not name keep the defaults of SlotFacts,
// so each case states just what sets it apart.
struct LookCase {
  const char* what;
  SlotFacts facts;
  QuestionItemState state;
  G ground;
  T tint;
  X text;
  F frame;
};

// The rows show which fact wins. A right row overrides start and hinted slots; in a full wrong row
// those two stay plain, and a slot that is merely filled turns Wrong. Selection then changes Wrong
// to WrongSelected but leaves the wrong frame, while in a row with room it brings the normal
// frame.
const LookCase kLooks[] = {
    {"a right row lights the start slot too",
     {.rowFull = true, .rowRight = true, .isStart = true},
     QuestionItemState::Right,
     G::Set,
     T::Right,
     X::StartTile,
     F::None},
    {"a right row lights a hinted slot",
     {.rowFull = true, .rowRight = true, .isTipSet = true, .filled = true},
     QuestionItemState::Right,
     G::Set,
     T::Right,
     X::Placed,
     F::None},
    {"the start slot of a wrong row stays plain",
     {.rowFull = true, .isStart = true},
     QuestionItemState::Set,
     G::Set,
     T::Normal,
     X::StartTile,
     F::None},
    {"a hinted slot of a wrong row stays plain",
     {.rowFull = true, .isTipSet = true, .filled = true},
     QuestionItemState::TipSet,
     G::Set,
     T::Normal,
     X::Placed,
     F::None},
    {"every slot the player filled in a wrong row is marked",
     {.rowFull = true, .filled = true},
     QuestionItemState::Wrong,
     G::Fill,
     T::Wrong,
     X::Placed,
     F::Wrong},
    {"the selected one too, with the wrong frame",
     {.rowFull = true, .filled = true, .selected = true},
     QuestionItemState::WrongSelected,
     G::Fill,
     T::Wrong,
     X::Placed,
     F::Wrong},
    {"a filled slot while the row has room",
     {.filled = true},
     QuestionItemState::Fill,
     G::Fill,
     T::Normal,
     X::Placed,
     F::None},
    {"a filled slot that is selected shows the cursor",
     {.filled = true, .selected = true},
     QuestionItemState::Fill,
     G::Fill,
     T::Normal,
     X::Placed,
     F::Normal},
    {"an empty slot keeps its colour",
     {},
     QuestionItemState::Empty,
     G::Fill,
     T::Unchanged,
     X::Empty,
     F::None},
    {"the selected empty slot",
     {.selected = true},
     QuestionItemState::EmptySelected,
     G::Fill,
     T::Unchanged,
     X::Empty,
     F::Normal},
};

TEST(ChainSlotLook, FollowsTheRowAndTheSlot) {
  for (const LookCase& c : kLooks) {
    const SlotLook look = LookOf(c.facts);
    EXPECT_EQ(look.state, c.state) << c.what;
    EXPECT_EQ(look.ground, c.ground) << c.what;
    EXPECT_EQ(look.tint, c.tint) << c.what;
    EXPECT_EQ(look.text, c.text) << c.what;
    EXPECT_EQ(look.frame, c.frame) << c.what;
  }
}

// The player must be above the start level, not at it: 45 against 45 is locked, 46 opens. The lock
// is judged before the plays, so level 30 with no plays is Locked and not EndAll. Once open, zero
// and negative counts both give EndAll.
TEST(ChainPanelRules, TheLockWinsAndThenThePlaysDecide) {
  using S = IdiomChainLayerState;
  struct Case {
    int startLevel, playerLevel, timesLeft;
    S page;
  };
  for (const Case& c :
       {Case{45, 45, 3, S::Locked}, Case{45, 30, 0, S::Locked}, Case{45, 46, 3, S::GameHome},
        Case{45, 46, 0, S::EndAll}, Case{45, 46, -1, S::EndAll}, Case{0, 1, 1, S::GameHome}}) {
    EXPECT_EQ(ChoosePage(c.startLevel, c.playerLevel, c.timesLeft), c.page)
        << c.startLevel << " " << c.playerLevel << " " << c.timesLeft;
  }
}

}  // namespace
}  // namespace game
