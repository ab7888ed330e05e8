#pragma once

#include <optional>
#include <string>
#include <vector>

namespace game {

class ConfigMgr;

// The ladder that a rank list shows.
enum class NamePanelType { HeroUpgradeType = 0, HouseUpgradeType = 1, FortuneGodUpgradeType = 2 };

// The cash bag that reaching a rank pays: none, small or large.
enum class NameItemRedBagType { noRedBag = 0, type0 = 1, type1 = 2 };

namespace name_panel {

// One ladder's ranks as the list shows them. Rank 1 is the lowest.
class Ladder {
 public:
  Ladder(NamePanelType type, const ConfigMgr& config) : type_(type), config_(config) {}

  int GetTotalCount() const;
  std::string GetName(int level) const;
  // What reaching the rank asks for; empty for the first.
  std::string GetTipText(int level) const;
  NameItemRedBagType GetRedBagType(int level) const;

 private:
  std::string LevelTip(const std::vector<int>& keyLevels, int level) const;

  NamePanelType type_;
  const ConfigMgr& config_;
};

// The rows that pop in when the list opens, around the current rank, and the delay of each: the highest
// first.
struct PopIn {
  int from = 0;
  int to = 0;
  std::optional<float> DelayOf(int level) const;
};
PopIn PopInAround(int current);

// How far the list is scrolled so that the current rank shows, for a list of more than seven ranks; rows
// are kRowHeight apart and the highest is at the top.
inline constexpr float kRowHeight = 91.8f;
float ScrollFor(int count, int current, float viewportHeight);
// With seven ranks or fewer the list is a box just tall enough.
inline constexpr int kMostUnscrolled = 7;
float BoxHeightFor(int count);

}  // namespace name_panel
}  // namespace game
