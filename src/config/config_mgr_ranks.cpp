/*
 * Answers what the upgrade table asks at a level, extends that table past level 10000, and looks
 * up rank titles and fortune rows. A level without an upgrade row of its own falls under the
 * nearest row before it. Pointers to rows lead into the loaded tables, so they must not be kept
 * across a reload.
 */
#include <limits>

#include "config/config_mgr.h"
#include "engine/core/log.h"

// The upgrade table, and the names of the ranks.
namespace game {

const ConfLvl* ConfigMgr::GetRelatedLvlConfByLevel(int lvl) const {
  if (lvl <= 0) return nullptr;
  // The first key above lvl, so the row before it is the last one at or below lvl. With keys 1, 5
  // and 9, level 7 finds 9 and steps back to 5.
  auto row = confLvl.Value->upper_bound(lvl);
  if (row == confLvl.Value->begin()) return nullptr;
  --row;
  return row->first >= 1 ? &row->second : nullptr;
}

int ConfigMgr::FindNextLvlUp(int startLvl, int endLvl, int roleLvl, int houseLvl, int wifeCnt) const {
  if (endLvl < startLvl) return 0;
  const auto& table = *confLvl.Value;
  for (auto row = table.lower_bound(startLvl); row != table.end() && row->first <= endLvl; ++row) {
    const ConfLvl& needs = row->second;
    if (needs.hero > roleLvl || needs.house > houseLvl || needs.Wife_number > wifeCnt) return row->first;
  }
  return 0;
}

void ConfigMgr::UpdateLvlConfLevel() {
  const int level = host_->level();
  if (level <= 10000) return;
  auto& table = *confLvl.Value;
  const auto pattern = table.find(10001);
  if (pattern == table.end()) {
    LogError("the upgrade table has no row for level 10001 to go on from");
    return;
  }
  // One row every 20 levels, the last lying beyond the player's level. Level 10045 gives 45 / 20 +
  // 1 = 3 rows: 10021, 10041 and 10061, asking for 1, 2 and 3 more companions than row 10001.
  const int64_t rows = (int64_t{level} - 10000) / 20 + 1;
  for (int64_t i = 1; i <= rows; ++i) {
    const int64_t key = 10001 + 20 * i;
    if (key > std::numeric_limits<int>::max()) break;
    // Rows already there stay as they are, so a repeated call adds only new ones.
    if (table.contains(static_cast<int>(key))) continue;
    ConfLvl row = pattern->second;
    row.Wife_number =
        static_cast<int>(std::min<int64_t>(row.Wife_number + i, std::numeric_limits<int>::max()));
    row.id = static_cast<int>(key);
    table.emplace(row.id, row);
  }
}

const ConfFortuneGod* ConfigMgr::GetFortuneGodConf(int level) const {
  const auto found = confFortuneGod.Value->find(level);
  return found == confFortuneGod.Value->end() ? nullptr : &found->second;
}

const std::vector<std::string>& ConfigMgr::NamesOf(const std::string& kind) const {
  // Static, so that the reference answered for an unknown kind stays valid.
  static const std::vector<std::string> kNone;
  const auto found = confNameInfo.Value->find(kind);
  return found == confNameInfo.Value->end() ? kNone : found->second.name;
}

const std::vector<std::string>& ConfigMgr::GetRoleNames() const { return NamesOf("role"); }

const std::vector<std::string>& ConfigMgr::GetHouseNames() const { return NamesOf("house"); }

std::string ConfigMgr::GetRoleNameByLvl(int lvl) const {
  const auto& names = GetRoleNames();
  if (lvl < 1 || static_cast<size_t>(lvl) > names.size()) return {};
  return names[static_cast<size_t>(lvl) - 1];
}

}  // namespace game
