#include <nlohmann/json.hpp>

#include "sandbox/routes/context.h"
#include "sandbox/routes/handlers.h"
#include "sandbox/rules/poem.h"
#include "sandbox/store/store.h"
#include "sandbox/wire/envelope.h"

namespace sandbox {

nlohmann::json PoemCount(const Context& context) {
  const Player player = context.PlayerByUid();
  PoemLedger ledger(context.store.db());
  PoemRecord record = ledger.Read(player.uid);
  const int left = PoemGamesLeft(record, player, context.now);
  ledger.Write(player.uid, record);
  return Ok({{"countLeft", left}});
}

nlohmann::json PoemStart(const Context& context) {
  const Player player = context.PlayerByUid();
  PoemLedger ledger(context.store.db());
  PoemRecord record = ledger.Read(player.uid);
  const PoemRun run = StartPoemGame(record, player, context.tables, context.random, context.now);
  ledger.Write(player.uid, record);
  return Ok({{"bank", run.bank}, {"Cooldown", run.cooldown}, {"GameLeft", run.gameLeft}});
}

// Pays at its first end only; an end sent again answers the same wife.
nlohmann::json PoemFinish(const Context& context) {
  Player player = context.PlayerByUid();
  // The game sends both as 0; they are read only to refuse a malformed end.
  context.fields.Int("duration");
  context.fields.Int("score");
  PoemLedger ledger(context.store.db());
  PoemRecord record = ledger.Read(player.uid);
  const int wife = FinishPoemGame(record, player, context.tables, context.random);
  ledger.Write(player.uid, record);
  context.Save(player);
  return Ok({{"wife", wife}});
}

}  // namespace sandbox
