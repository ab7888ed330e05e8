/*
 * Works out what a rank list shows and where, without touching the window. Ladder turns the config
 * tables into texts and bags for ranks counted from 1; the free functions turn the current rank
 * and the row count into pop-in delays, scroll position and box height. A rank that the tables
 * lack gets an empty text or no bag.
 */
#include "home/rank_lists/name_panel_rules.h"

#include <fmt/format.h>

#include "config/config_mgr.h"

namespace game::name_panel {
namespace {

constexpr float kPerItem = 0.03f;
constexpr float kBeforeItems = 0.1f;
constexpr float kFenPerYuan = 100;

template <class Vector>
bool HasAt(const Vector& values, int index) {
  return index >= 0 && static_cast<size_t>(index) < values.size();
}

}  // namespace

int Ladder::GetTotalCount() const {
  switch (type_) {
    case NamePanelType::HeroUpgradeType: return static_cast<int>(config_.GetRoleNames().size());
    case NamePanelType::HouseUpgradeType: return static_cast<int>(config_.GetHouseNames().size());
    case NamePanelType::FortuneGodUpgradeType: return static_cast<int>(config_.confFortuneGod.Value->size());
  }
  return 0;
}

std::string Ladder::GetName(int level) const {
  if (type_ == NamePanelType::FortuneGodUpgradeType) {
    const ConfFortuneGod* rank = config_.GetFortuneGodConf(level);
    return rank ? rank->name : "";
  }
  const auto& names =
      type_ == NamePanelType::HeroUpgradeType ? config_.GetRoleNames() : config_.GetHouseNames();
  return HasAt(names, level - 1) ? names[static_cast<size_t>(level - 1)] : "";
}

std::string Ladder::LevelTip(const std::vector<int>& keyLevels, int level) const {
  // Key levels start with rank 2 at index 0: with {10, 25}, rank 3 reads 25 and the tip asks for
  // level 24 to be completed.
  if (!HasAt(keyLevels, level - 2)) return "";
  return fmt::format("完成第{}关", keyLevels[static_cast<size_t>(level - 2)] - 1);
}

std::string Ladder::GetTipText(int level) const {
  if (level <= 1) return "";
  switch (type_) {
    case NamePanelType::HeroUpgradeType: return LevelTip(config_.GetHeroUpgradeKeyLevels(), level);
    case NamePanelType::HouseUpgradeType: return LevelTip(config_.GetHouseUpgradeKeyLevels(), level);
    case NamePanelType::FortuneGodUpgradeType: break;
  }
  const ConfFortuneGod* rank = config_.GetFortuneGodConf(level);
  // The shortest decimal that reads back as the amount: 123.45, 5, 0.5.
  return rank ? fmt::format("累计红包{}元", static_cast<double>(rank->need) / kFenPerYuan) : "";
}

NameItemRedBagType Ladder::GetRedBagType(int level) const {
  if (type_ == NamePanelType::FortuneGodUpgradeType) return NameItemRedBagType::noRedBag;
  const ConfRedBagUpgrade& bags = *config_.confRedBagUpgrade.Value;
  const auto& ladder = type_ == NamePanelType::HeroUpgradeType ? bags.role : bags.house;
  const auto found = ladder.find(level);
  if (found == ladder.end()) return NameItemRedBagType::noRedBag;
  const int kind = found->second;
  // Only 1 and 2 stand for a bag; another number in the config counts as none instead of being
  // cast.
  return kind == 1 || kind == 2 ? static_cast<NameItemRedBagType>(kind) : NameItemRedBagType::noRedBag;
}

std::optional<float> PopIn::DelayOf(int level) const {
  if (level < from || level > to) return std::nullopt;
  // In a range of 1 to 11, rank 11 waits 0.13 and rank 1 waits 0.43.
  return static_cast<float>(to + 1 - level) * kPerItem + kBeforeItems;
}

// The range may run past the ladder's ends: rank 6 gives -3 to 12. Populate asks only about ranks
// that exist, so the excess is never used.
PopIn PopInAround(int current) { return current <= 5 ? PopIn{1, 11} : PopIn{current - 9, current + 6}; }

float ScrollFor(int count, int current, float viewportHeight) {
  // With 20 rows and a viewport 900 high, rank 4 scrolls to the very end, 1836 - 900 = 936. Rank
  // 10 gives 7 * 91.8 = 642.6, which keeps the three next higher ranks in view above it.
  if (current <= 4) return static_cast<float>(count) * kRowHeight - viewportHeight;
  return static_cast<float>(count - current - 3) * kRowHeight;
}

float BoxHeightFor(int count) { return static_cast<float>(count) * 92 + 125 + 40; }

}  // namespace game::name_panel
