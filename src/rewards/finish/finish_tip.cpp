/*
 * Builds the tip from two rank rows: the target's id gives the levels left, and the first field in
 * which it exceeds the current row names the gain.
 */
#include "rewards/finish/finish_tip.h"

#include <fmt/format.h>

#include "config/config_mgr.h"
#include "data/player_data.h"

namespace game {
namespace {

const char* Gain(const ConfLvl& current, const ConfLvl& target) {
  // Order decides when several fields rise: hero wins over house, and house over Wife_number.
  if (current.hero < target.hero) return "升官";
  if (current.house < target.house) return "换房";
  if (current.Wife_number < target.Wife_number) return "招纳门客";
  return nullptr;
}

}  // namespace

std::optional<std::string> FinishTip::Text(const ConfLvl* target, const ConfLvl* current, int playerLevel) {
  if (!target) return std::nullopt;
  // A target at 20 and a player at 17 leave 3 levels; a target already reached hides the tip.
  const int left = target->id - playerLevel;
  if (left <= 0 || !current) return std::nullopt;
  const char* gain = Gain(*current, *target);
  if (!gain) return std::string();
  return fmt::format("还差 <size=60><color=#66cc66>{}</color></size> 关可{}", left, gain);
}

std::optional<std::string> FinishTip::ForLevel(int lvl) {
  const PlayerData& player = PlayerData::Instance();
  return Text(player.FindNextLevelUpConf(), ConfigMgr::Instance().GetRelatedLvlConfByLevel(lvl + 1),
              player.level);
}

}  // namespace game
