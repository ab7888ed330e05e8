/*
 * Shows a player's story chips, hands over a chip that waits to be claimed, and pays energy for a
 * completed story. The chips live in ChipLedger and the energy in the player, so only the story
 * reward has to save the player.
 */
#include <nlohmann/json.hpp>

#include "sandbox/routes/context.h"
#include "sandbox/routes/handlers.h"
#include "sandbox/rules/chips.h"
#include "sandbox/rules/tables.h"
#include "sandbox/store/store.h"
#include "sandbox/wire/envelope.h"
#include "sandbox/wire/errors.h"

namespace sandbox {
namespace {

using nlohmann::json;

constexpr int kStoryEnergy = 10;

// A chip's index is the story's sid times ten plus its position, counted from 1: sid 12 with 3
// characters needs 121, 122 and 123.
bool Complete(const StoryRow& story, const ChipState& state) {
  for (int position = 1; position <= story.characters; ++position) {
    if (!state.got.contains(story.sid * 10 + position)) return false;
  }
  return true;
}

}  // namespace

json GetChipInfo(const Context& context) {
  const Player player = context.PlayerByUid();
  ChipLedger ledger(context.store.db());
  return Ok(ChipFields(ledger, context.tables, context.random, player.uid));
}

// Takes the chip that a finished challenge awarded, and announces the next.
json ClaimChallengeChip(const Context& context) {
  const Player player = context.PlayerByUid();
  ChipLedger ledger(context.store.db());
  ChipState state = ledger.Read(player.uid);
  if (state.remainingChip == 0) throw Refusal(errcode::kNothingDue, "没有可领取的碎片");
  const int chip = state.remainingChip;
  ledger.Issue(player.uid, chip);
  // The state was read before the chip was issued, so the local copy is brought level here;
  // otherwise the next draw would not see this chip as held.
  ++state.got[chip];
  const int next = DrawChip(context.tables, state, context.random);
  ledger.SetPending(player.uid, next, 0);
  return Ok({{"chip", chip}, {"nextChip", next}});
}

json StoryReward(const Context& context) {
  Player player = context.PlayerByUid();
  const StoryRow* story = context.tables.Story(context.fields.Int("sid"));
  if (!story) throw Malformed("a story that the story table lacks");
  ChipLedger ledger(context.store.db());
  if (!Complete(*story, ledger.Read(player.uid))) throw Refusal(errcode::kNothingDue, "还没有集齐这个故事");
  // Marking comes after the completeness test, so that a claim made too early does not use up the
  // story's single reward.
  if (!ledger.MarkRewarded(player.uid, story->sid)) throw Refusal(errcode::kNothingDue, "已经领取过了");
  player.energy += kStoryEnergy;
  context.Save(player);
  return Ok();
}

}  // namespace sandbox
