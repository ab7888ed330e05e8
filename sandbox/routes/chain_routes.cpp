#include <nlohmann/json.hpp>

#include "sandbox/routes/context.h"
#include "sandbox/routes/handlers.h"
#include "sandbox/rules/chain.h"
#include "sandbox/rules/chips.h"
#include "sandbox/store/store.h"
#include "sandbox/wire/envelope.h"

namespace sandbox {

using nlohmann::json;

json ChainCount(const Context& context) {
  const Player player = context.PlayerByUid();
  ChainBook book(context.store.db());
  ChainRecord record = book.Read(player.uid);
  const int left = ChainPlaysLeft(record, player, context.now);
  book.Write(player.uid, record);
  return Ok({{"countLeft", left}});
}

// The run's chip is chosen at its start, so that the picture it reveals is known from the first level.
json ChainStart(const Context& context) {
  const Player player = context.PlayerByUid();
  ChainBook book(context.store.db());
  ChainRecord record = book.Read(player.uid);
  ChipLedger ledger(context.store.db());
  const int chip = DrawChip(context.tables, ledger.Read(player.uid), context.random);
  StartChainRun(record, player, chip == 0 ? kNoChainChip : chip, context.now);
  book.Write(player.uid, record);
  return Ok({{"countLeft", ChainPlaysLeft(record, player, context.now)}, {"slotID", record.chip}});
}

// A finished run is paid at its first end; a retried end is answered alike and pays nothing more.
json ChainEnd(const Context& context) {
  Player player = context.PlayerByUid();
  const int chip = context.fields.Int("slotID");
  ChainBook book(context.store.db());
  ChainRecord record = book.Read(player.uid);
  if (EndChainRun(record, chip)) {
    PayChainRun(player);
    if (chip != kNoChainChip) ChipLedger(context.store.db()).Issue(player.uid, chip);
    context.Save(player);
  }
  book.Write(player.uid, record);
  return Ok();
}

}  // namespace sandbox
