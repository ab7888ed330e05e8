/*
 * Raises the hero, house and fortune god ranks and works out which rise is due. The level table's
 * row limits the first two, lifetime cash the third. An upgrade checks its condition, raises the
 * rank locally and flags the data as changed; hero and house then report to the server, whose
 * successful reply may bring a cash bag. The local rise stands even when the report fails.
 */
#include <nlohmann/json.hpp>

#include <algorithm>

#include "config/config_mgr.h"
#include "data/player_data.h"
#include "data/progress/progress_links.h"
#include "data/progress/progress_support.h"
#include "data/sync_local.h"
#include "net/requests/progress.h"

namespace game {
namespace {

ConfigMgr& Config() { return ConfigMgr::Instance(); }

// The requirements of the level the player is on, with levels past the last one counted as the last.
const ConfLvl* CurrentRow(int level) {
  // With a topLvl of 500, level 620 reads the row of 500.
  return Config().GetRelatedLvlConfByLevel(std::min(level, progress::Conf().topLvl));
}

void CheckRedInfo(const HttpContext& reply) {
  if (const auto& check = progress::Links().checkRedInfo) check(reply, Json());
}

}  // namespace

bool PlayerData::CanPlayerUpgradeStatus() const {
  const ConfLvl* row = CurrentRow(level);
  return row && (roleLvl < row->hero || houseLvl < row->house || marryCnt < row->Wife_number);
}

const ConfLvl* PlayerData::FindNextLevelUpConf() const {
  const int next = Config().FindNextLvlUp(level + 1, progress::Conf().topLvl, roleLvl, houseLvl, marryCnt);
  // A result that is not past the current level means that no later rise was found.
  return next > level ? Config().GetRelatedLvlConfByLevel(next) : nullptr;
}

// The wife requirement counts draws, not the wives owned.
PlayerData::NextLevelUpState PlayerData::findNextLevelUpState() {
  // The god goes first, and this return leaves nextUpdateLvl as it was.
  if (CanFortuneGodUpgrade()) return NextLevelUpState::FortuneGodUpAble;
  const int due = Config().FindNextLvlUp(nextUpdateLvl, level, roleLvl, houseLvl, marryCnt);
  const ConfLvl* row = Config().GetRelatedLvlConfByLevel(due);
  // A row above the player's level is not due yet; leaving before the next line keeps the search
  // from skipping ahead.
  if (!row || level < row->id) return NextLevelUpState::NothingUpAble;
  nextUpdateLvl = due;  // Nothing before it is due any more.
  // The order decides when several are short: at roleLvl 2 and houseLvl 1, a row asking for hero 3
  // and house 2 names the hero, and the house only once roleLvl is 3.
  if (roleLvl < row->hero) return NextLevelUpState::RoleUpAble;
  if (houseLvl < row->house) return NextLevelUpState::HouseUpAble;
  if (marryCnt < row->Wife_number) return NextLevelUpState::WifeUpAble;
  return NextLevelUpState::NothingUpAble;
}

Task<bool> PlayerData::UpgradeRoleLvl() {
  const ConfLvl* row = CurrentRow(level);
  if (!row || roleLvl >= row->hero) co_return false;
  roleLvl += 1;
  SyncLocal::SetDataChanged(true);
  // Awaited, so the caller goes on only when the report has ended; the answer is true whatever
  // came of it.
  co_await SendUpdateRole();
  co_return true;
}

Task<> PlayerData::SendUpdateRole() {
  if (!progress::Online()) co_return;
  Requets::UpdateRole request;
  request.uid = uid;
  const auto context = co_await progress::Exchange(request);
  if (context && progress::LogReport("hero rank-up", *context)) CheckRedInfo(*context);
}

bool PlayerData::UpgradeHouseLvl() {
  const ConfLvl* row = CurrentRow(level);
  if (!row || houseLvl >= row->house) return false;
  houseLvl += 1;
  SyncLocal::SetDataChanged(true);
  // Not awaited, unlike the hero's report: the answer does not wait for the server.
  SendUpdateHouse();
  return true;
}

Task<> PlayerData::SendUpdateHouse() {
  if (!progress::Online()) co_return;
  Requets::UpdateHouse request;
  request.uid = uid;
  const auto context = co_await progress::Exchange(request);
  if (context && progress::LogReport("house rank-up", *context)) CheckRedInfo(*context);
}

bool PlayerData::CanFortuneGodUpgrade() const {
  const auto& ranks = *Config().confFortuneGod.Value;
  // With 5 ranks, level 4 can still rise to 5, and level 5 is the end.
  if (fortuneGodLevel < 0 || static_cast<size_t>(fortuneGodLevel) >= ranks.size()) return false;
  const ConfFortuneGod* next = Config().GetFortuneGodConf(fortuneGodLevel + 1);
  if (!next) return false;
  const auto& cashHistory = progress::Links().cashHistory;
  // Cash that is not fetched yet counts as 0, so a rank with a positive need stays shut until
  // then.
  const std::optional<int> cash = cashHistory ? cashHistory() : std::nullopt;
  return static_cast<float>(cash.value_or(0)) >= next->need;
}

// Travels with the next progress push; nothing is reported here.
bool PlayerData::UpgradeFortuneGodLevel() {
  if (!CanFortuneGodUpgrade()) return false;
  fortuneGodLevel += 1;
  SyncLocal::SetDataChanged(true);
  return true;
}

bool PlayerData::IsFortuneGodOpen() const { return level >= progress::Conf().fortuneGodOpenLevel; }

}  // namespace game
