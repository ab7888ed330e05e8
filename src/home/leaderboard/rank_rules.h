#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/json/json_extensions.h"
#include "framework/json/json_fields.h"

namespace game {

class RankItemInfo;

// The three boards; the numbers are those the server and the layouts use.
enum class DisplayType { WorldRankType = 0, ComboRankType = 1, WeekRankType = 2 };

namespace rank_rules {

using Rows = std::vector<std::shared_ptr<RankItemInfo>>;

std::string GetTabTitleStr(DisplayType type);
// A place as a row shows it: "4", "999+" from a thousand on, and nothing for the first three, which have
// medals, or for no place at all.
std::string RankText(int64_t rank);
// Which medal a place earns: 1 to 3, else 0.
int MedalOf(int64_t rank);

// The rows under a reply's "data"."ranks", or an empty list when it carries none. Throws JsonError for rows
// that do not fit.
template <class List>
List ReadRankList(const Json& reply) {
  const auto data = reply.find("data");
  if (data == reply.end() || !data->is_object()) return {};
  const auto ranks = data->find("ranks");
  if (ranks == data->end() || ranks->is_null()) return {};
  return JsonExtensions::FromJson<List>(*ranks);
}

Rows ReadRanks(const Json& reply);

// A board's list is kept for a minute after it was asked for; a level-up ends that early.
struct CacheClock {
  static constexpr double kKept = 60;
  // Real seconds since the start after which the list is stale.
  double nextGet = 0;
  // A list has come since it was last dropped; an empty one counts.
  bool held = false;

  bool Stale(double now) const { return nextGet < now; }
};

}  // namespace rank_rules
}  // namespace game
