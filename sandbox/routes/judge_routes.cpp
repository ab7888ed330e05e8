#include <nlohmann/json.hpp>

#include "sandbox/routes/context.h"
#include "sandbox/routes/handlers.h"
#include "sandbox/rules/chips.h"
#include "sandbox/rules/judge.h"
#include "sandbox/store/store.h"
#include "sandbox/wire/envelope.h"
#include "sandbox/wire/errors.h"

namespace sandbox {
namespace {

using nlohmann::json;

json Question(const JudgeRow& row) {
  return {{"id", row.id},     {"idiom", row.idiom}, {"idx", row.idx},
          {"rank", row.rank}, {"score", row.score}, {"typo", row.typo}};
}

}  // namespace

json JudgeStart(const Context& context) {
  Player player = context.PlayerByUid();
  json conf = json::array();
  for (const JudgeRow& row : StartJudgeGame(player, context.tables, context.random, context.now))
    conf.push_back(Question(row));
  context.Save(player);
  return Ok({{"remainCount", player.judge.remainCount}, {"conf", std::move(conf)}});
}

// A won game earns its pay and a story chip at its first end; another end of it changes nothing more.
json JudgeEnd(const Context& context) {
  Player player = context.PlayerByUid();
  const std::string success = context.fields.Text("success");
  if (success != "true" && success != "false") throw Malformed("the field success is neither true nor false");
  // The wrong answers are read, not held against the stored game: a game begun offline, or one left at a
  // wrong answer, names questions of its own.
  context.fields.IntList("wrongIds");
  const bool paid = EndJudgeGame(player, success == "true", context.now);
  int chip = 0;
  if (paid) {
    ChipLedger ledger(context.store.db());
    chip = DrawChip(context.tables, ledger.Read(player.uid), context.random);
    if (chip != 0) ledger.Issue(player.uid, chip);
  }
  context.Save(player);
  return Ok({{"slotID", chip}});
}

}  // namespace sandbox
