/*
 * Stores a player's chip counts, paid stories and pending chips, and chooses which chip comes
 * next. ChipFields announces a chip when none is pending, and AwardChallengeChip turns the
 * announced chip into the one to claim. Neither adds to the counts: that takes a separate call of
 * Issue. Until the pending fields are both 0 again, ChipFields draws nothing new.
 */
#include "sandbox/rules/chips.h"

#include <nlohmann/json.hpp>

#include <vector>

#include "sandbox/rules/random.h"
#include "sandbox/rules/tables.h"
#include "sandbox/store/database.h"

namespace sandbox {
namespace {

constexpr char kSchema[] = R"(
  CREATE TABLE IF NOT EXISTS chips(uid INTEGER NOT NULL, chip INTEGER NOT NULL, count INTEGER NOT NULL,
                                   PRIMARY KEY(uid, chip));
  CREATE TABLE IF NOT EXISTS chip_pending(uid INTEGER PRIMARY KEY, nextChip INTEGER NOT NULL,
                                          remainingChip INTEGER NOT NULL);
  CREATE TABLE IF NOT EXISTS story_rewards(uid INTEGER NOT NULL, sid INTEGER NOT NULL, PRIMARY KEY(uid, sid));
)";

// An empty list answers 0, the value that stands for no chip, before a range ending at -1 could
// reach Random.
int Pick(const std::vector<int>& chips, Random& random) {
  return chips.empty() ? 0
                       : chips[static_cast<size_t>(random.Between(0, static_cast<int>(chips.size()) - 1))];
}

}  // namespace

ChipLedger::ChipLedger(Database& db) : db_(db) { db_.Execute(kSchema); }

ChipState ChipLedger::Read(int64_t uid) {
  ChipState state;
  auto pending = db_.Prepare("SELECT nextChip, remainingChip FROM chip_pending WHERE uid = ?");
  if (pending.Bind(1, uid).Step()) {
    state.nextChip = static_cast<int>(pending.Long(0));
    state.remainingChip = static_cast<int>(pending.Long(1));
  }
  auto got = db_.Prepare("SELECT chip, count FROM chips WHERE uid = ?");
  got.Bind(1, uid);
  while (got.Step()) state.got[static_cast<int>(got.Long(0))] = static_cast<int>(got.Long(1));
  auto rewarded = db_.Prepare("SELECT sid FROM story_rewards WHERE uid = ?");
  rewarded.Bind(1, uid);
  while (rewarded.Step()) state.rewarded.insert(static_cast<int>(rewarded.Long(0)));
  return state;
}

void ChipLedger::Issue(int64_t uid, int chip) {
  db_.Prepare(
         "INSERT INTO chips(uid, chip, count) VALUES(?, ?, 1) "
         "ON CONFLICT(uid, chip) DO UPDATE SET count = count + 1")
      .Bind(1, uid)
      .Bind(2, chip)
      .Run();
}

// Replaces both values at once, so a caller who wants to keep one of them must pass it again.
void ChipLedger::SetPending(int64_t uid, int nextChip, int remainingChip) {
  db_.Prepare("INSERT OR REPLACE INTO chip_pending(uid, nextChip, remainingChip) VALUES(?, ?, ?)")
      .Bind(1, uid)
      .Bind(2, nextChip)
      .Bind(3, remainingChip)
      .Run();
}

bool ChipLedger::MarkRewarded(int64_t uid, int sid) {
  // The check comes first because a second plain INSERT of the same pair would break the primary
  // key.
  if (Read(uid).rewarded.contains(sid)) return false;
  db_.Prepare("INSERT INTO story_rewards(uid, sid) VALUES(?, ?)").Bind(1, uid).Bind(2, sid).Run();
  return true;
}

int DrawChip(const Tables& tables, const ChipState& state, Random& random) {
  std::vector<int> every;
  for (const StoryRow& story : tables.stories()) {
    std::vector<int> missing;
    for (int position = 1; position <= story.characters; ++position) {
      // Story 12, position 3 gives chip 123. Position 11 would give 131, the first chip of story
      // 13, so stories with neighbouring ids stay apart only up to ten characters.
      const int chip = story.sid * 10 + position;
      every.push_back(chip);
      if (!state.got.contains(chip)) missing.push_back(chip);
    }
    // A story that was already paid is passed over even if chips of it are missing. The loop runs
    // to its end only when no story qualifies, and by then the fallback list holds the chips of
    // all stories.
    if (!missing.empty() && !state.rewarded.contains(story.sid)) return Pick(missing, random);
  }
  return Pick(every, random);
}

nlohmann::json ChipFields(ChipLedger& ledger, const Tables& tables, Random& random, int64_t uid) {
  ChipState state = ledger.Read(uid);
  // The draw is stored at once, so the next sync shows the same target instead of a new one.
  // Without stories the draw is 0, which still reads as nothing pending, and the next call tries
  // again.
  if (state.nextChip == 0 && state.remainingChip == 0) {
    state.nextChip = DrawChip(tables, state, random);
    ledger.SetPending(uid, state.nextChip, 0);
  }
  // Counts by chip index as text, as the client reads them.
  nlohmann::json got = nlohmann::json::object();
  for (const auto& [chip, count] : state.got) got[std::to_string(chip)] = count;
  return {{"nextChip", state.nextChip},
          {"remainingChip", state.remainingChip},
          {"rewardIdiom", state.rewarded},
          {"got", std::move(got)}};
}

int AwardChallengeChip(ChipLedger& ledger, const Tables& tables, Random& random, int64_t uid) {
  const ChipState state = ledger.Read(uid);
  const int chip = state.nextChip ? state.nextChip : DrawChip(tables, state, random);
  // Clears the announcement and sets the chip to claim in one write; a chip still waiting from
  // before gives way to this one.
  ledger.SetPending(uid, 0, chip);
  return chip;
}

}  // namespace sandbox
