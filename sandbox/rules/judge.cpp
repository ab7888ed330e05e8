/*
 * Runs the judge quiz from the spending of a play to its pay. A non-empty question list marks a
 * game as running. Wins are paid either when a game ends here or through the count the client
 * pushes, and both ways advance `credited`, so a win already counted there is not paid again by
 * the push.
 */
#include "sandbox/rules/judge.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "sandbox/rules/progress_push.h"
#include "sandbox/rules/random.h"
#include "sandbox/rules/rankings.h"
#include "sandbox/rules/unread_pay.h"
#include "sandbox/wire/errors.h"

namespace sandbox {
namespace {

// The hours the quiz is open, which the game only keeps.
constexpr int kOpenHour = 6;
constexpr int kCloseHour = 24;
constexpr int kRewardCount = 1;

int ExtrasLeft(const Player& player) {
  const auto bought = player.modePlays.find(std::to_string(kJudgeMode));
  return std::max(0, (bought == player.modePlays.end() ? 0 : bought->second) - player.judge.extrasUsed);
}

void Pay(Player& player, int games) {
  PayUnread(player, {.energy = games * kJudgeEnergy, .diamond = games * kJudgeDiamonds});
}

}  // namespace

// Only the daily games are renewed; the used extras and the credited total carry over.
void RefreshJudgeDay(JudgeRecord& judge, int64_t now) {
  if (judge.day == DayOf(now)) return;
  judge.day = DayOf(now);
  judge.remainCount = kJudgeDailyGames;
}

std::vector<JudgeRow> StartJudgeGame(Player& player, const Tables& tables, Random& random, int64_t now) {
  JudgeRecord& judge = player.judge;
  RefreshJudgeDay(judge, now);
  if (judge.remainCount > 0) {
    --judge.remainCount;
  } else if (ExtrasLeft(player) > 0) {
    ++judge.extrasUsed;
  } else {
    throw Refusal(errcode::kNothingDue, "今天的案子都断完了");
  }
  std::vector<JudgeRow> rows = tables.judge();
  // Shuffles a copy of the table from the end down, then keeps the first kJudgeQuestions rows, or
  // all of them if there are fewer.
  for (int i = static_cast<int>(rows.size()) - 1; i > 0; --i) std::swap(rows[i], rows[random.Between(0, i)]);
  rows.resize(std::min<size_t>(rows.size(), kJudgeQuestions));
  judge.questions.clear();
  for (const JudgeRow& row : rows) judge.questions.push_back(row.id);
  judge.typoLastAt = now;
  return rows;
}

bool EndJudgeGame(Player& player, bool won, int64_t now) {
  JudgeRecord& judge = player.judge;
  // Must be read before the list is cleared. A second end finds the list empty, so it pays
  // nothing.
  const bool running = !judge.questions.empty();
  judge.questions.clear();
  judge.typoLastAt = now;
  if (!won || !running) return false;
  Pay(player, 1);
  ++judge.credited;
  return true;
}

void MergeJudgePush(Player& player, const JudgePush& push, int64_t now) {
  JudgeRecord& judge = player.judge;
  RefreshJudgeDay(judge, now);
  // With 4 credited, a push of 6 pays 2 games; the same push again pays none.
  if (push.localPassedCount > judge.credited) {
    Pay(player, push.localPassedCount - judge.credited);
    judge.credited = push.localPassedCount;
  }
  // A push from another day or from the future leaves the count alone. Otherwise it can only lower
  // it: 3 left against a pushed 5 stays 3, and a pushed -1 counts as 0.
  if (push.typoLastAt <= now && DayOf(push.typoLastAt) == judge.day) {
    judge.remainCount = std::min(judge.remainCount, std::max(0, push.remainCount));
    judge.typoLastAt = std::max(judge.typoLastAt, push.typoLastAt);
  }
}

nlohmann::json JudgeLoginRecord(Player& player, int64_t now) {
  JudgeRecord& judge = player.judge;
  RefreshJudgeDay(judge, now);
  // The client is handed the credited total as its passed count, the same figure that its next
  // push is compared with.
  return {{"remainCount", judge.remainCount}, {"typoLastAt", judge.typoLastAt},
          {"judgeStart", kOpenHour},          {"judgeEnd", kCloseHour},
          {"judgeRewardCnt", kRewardCount},   {"localPassedCount", judge.credited}};
}

}  // namespace sandbox
