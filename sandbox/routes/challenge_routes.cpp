#include <nlohmann/json.hpp>

#include "sandbox/routes/context.h"
#include "sandbox/routes/handlers.h"
#include "sandbox/rules/challenge.h"
#include "sandbox/rules/chips.h"
#include "sandbox/rules/rankings.h"
#include "sandbox/store/store.h"
#include "sandbox/wire/envelope.h"
#include "sandbox/wire/errors.h"

namespace sandbox {
namespace {

using nlohmann::json;

// A solve stamped this far past the server's clock is the client's clock running ahead.
constexpr int64_t kClockSlack = 5;
constexpr int kRewardFlowers = 1;

int TodaysTask(const Context& context) { return static_cast<int>(DayOf(context.now)); }

// The day's run that a finish or a claim names; only today's challenge can be solved or paid.
ChallengeRun RunNamed(const Context& context, ChallengeLedger& ledger, const Player& player) {
  const int taskId = context.fields.Int("tid");
  if (taskId != TodaysTask(context)) throw Refusal(errcode::kNothingDue, "这不是今天的挑战");
  const auto run = ledger.Read(player.uid, taskId);
  if (!run) throw Refusal(errcode::kNothingDue, "还没有开始挑战");
  return *run;
}

}  // namespace

// Every start of the day answers the same board and the same start time, and what the player has solved of
// it, so that a second device shows the challenge as it stands.
json ChallengeStart(const Context& context) {
  const Player player = context.PlayerByUid();
  const int taskId = TodaysTask(context);
  json board = ChallengeBoard(context.tables, taskId);
  if (board.is_null()) throw Refusal(errcode::kNotYet, "今天没有挑战");
  ChallengeLedger ledger(context.store.db());
  const ChallengeRun run = ledger.Start(player.uid, taskId, context.now);
  ChipLedger chips(context.store.db());
  json data = ChipFields(chips, context.tables, context.random, player.uid);
  data["conf"] = std::move(board);
  data["startT"] = run.startT;
  data["finishT"] = run.finishT;
  data["rewardId"] = 0;
  data["taskId"] = taskId;
  return Ok(std::move(data));
}

// The first solve counts and hands out the announced story chip; a repeat is answered and pays nothing.
json ChallengeFinish(const Context& context) {
  const Player player = context.PlayerByUid();
  ChallengeLedger ledger(context.store.db());
  const ChallengeRun run = RunNamed(context, ledger, player);
  if (run.finishT != 0) return Ok({{"finishT", run.finishT}});
  const int64_t finishT = context.fields.Long("ft");
  if (finishT < run.startT || finishT > context.now + kClockSlack)
    throw Refusal(errcode::kNothingDue, "完成时间不对");
  ledger.Finish(player.uid, run.taskId, finishT);
  ChipLedger chips(context.store.db());
  const int chip = AwardChallengeChip(chips, context.tables, context.random, player.uid);
  return Ok({{"finishT", finishT}, {"chip", chip}});
}

// The reward of a solve within the minute, as the server timed it, paid once.
json ChallengeReward(const Context& context) {
  Player player = context.PlayerByUid();
  ChallengeLedger ledger(context.store.db());
  const ChallengeRun run = RunNamed(context, ledger, player);
  if (run.finishT == 0 || run.duration() < 1 || run.duration() > ChallengeLedger::kRewardSeconds)
    throw Refusal(errcode::kNothingDue, "没有可领取的奖励");
  if (!ledger.MarkRewarded(player.uid, run.taskId)) throw Refusal(errcode::kNothingDue, "已经领取过了");
  player.flower += kRewardFlowers;
  context.Save(player);
  return Ok({{"flower", player.flower}});
}

}  // namespace sandbox
