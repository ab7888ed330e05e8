/*
 * Turns a board's type, a place and a reply into the title, place text, medal and rows to show.
 */
#include "home/leaderboard/rank_rules.h"

#include <nlohmann/json.hpp>

#include "framework/json/json_extensions.h"
#include "home/leaderboard/rank_item_info.h"

namespace game::rank_rules {
namespace {

constexpr int kMedals = 3;
constexpr int64_t kLongest = 1000;

}  // namespace

std::string GetTabTitleStr(DisplayType type) {
  switch (type) {
    case DisplayType::ComboRankType: return "每日连击";
    case DisplayType::WeekRankType: return "本周排行";
    // Leaves the switch for the shared return, so a value outside the enum gets this title too.
    case DisplayType::WorldRankType: break;
  }
  return "关卡排行";
}

std::string RankText(int64_t rank) {
  if (rank <= kMedals) return "";
  return rank >= kLongest ? "999+" : std::to_string(rank);
}

// Without the lower bound, 0 or a negative place would come back as a medal number.
int MedalOf(int64_t rank) { return rank >= 1 && rank <= kMedals ? static_cast<int>(rank) : 0; }

Rows ReadRanks(const Json& reply) { return ReadRankList<Rows>(reply); }

}  // namespace game::rank_rules
