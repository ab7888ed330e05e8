#include <nlohmann/json.hpp>

#include <charconv>
#include <string>

#include "sandbox/routes/context.h"
#include "sandbox/routes/handlers.h"
#include "sandbox/rules/challenge.h"
#include "sandbox/rules/rankings.h"
#include "sandbox/store/store.h"
#include "sandbox/wire/envelope.h"
#include "sandbox/wire/errors.h"

// The challenge's rankings: flowers, the day's task by time, and who took the player's own level. Each holds
// sample rivals, and the player where they belong.
namespace sandbox {
namespace {

using nlohmann::json;

int64_t Number(const Context& context, const char* field) {
  const std::string text = context.fields.Text(field);
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value <= 0)
    throw Refusal(errcode::kNothingDue, "没有这个排行");
  return value;
}

}  // namespace

json FlowerRank(const Context& context) {
  const Player player = context.PlayerByUid();
  return Ok({{"ranks", Ranks(Board::Flower, player, context.now, context.origin)}});
}

// The asking player, and every other who solved the task, among the day's rivals. A client that has not
// started a challenge yet knows no task and sends 0: it gets today's.
json ChallRank(const Context& context) {
  context.PlayerByUid();
  const int64_t taskId = context.fields.Text("tid") == "0" ? DayOf(context.now) : Number(context, "tid");
  ChallengeLedger ledger(context.store.db());
  std::vector<Solver> solvers;
  for (const ChallengeRun& run : ledger.Solvers(static_cast<int>(taskId))) {
    if (std::optional<Player> player = context.store.PlayerByUid(run.uid))
      solvers.push_back({std::move(*player), run.duration()});
  }
  return Ok({{"ranks", DailyRanks(solvers, taskId, context.now, context.origin)}});
}

// Only the maker sees who took a level.
json QuesRank(const Context& context) {
  const Player player = context.PlayerByUid();
  const int64_t qid = Number(context, "qid");
  // The table comes with the first upload.
  Database::Statement table =
      context.store.db().Prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'questions'");
  if (!table.Step()) throw Refusal(errcode::kNothingDue, "没有这个关卡");
  Database::Statement found =
      context.store.db().Prepare("SELECT at, answers FROM questions WHERE qid = ? AND uid = ?");
  found.Bind(1, qid).Bind(2, player.uid);
  if (!found.Step()) throw Refusal(errcode::kNothingDue, "没有这个关卡");
  const int takers = QuestionTakers(found.Long(0), found.Long(1), context.now);
  return Ok({{"ranks", QuestionRanks(qid, takers, context.now, context.origin)}});
}

}  // namespace sandbox
