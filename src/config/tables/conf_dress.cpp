/*
 * Decides whether a dress item is available, by purchase first and by level second.
 */
#include "config/tables/conf_dress.h"

#include "config/config_mgr.h"

namespace game {

bool ConfDressInfo::isUnlock() const {
  const ConfigHost& player = ConfigMgr::Instance().host();
  const std::optional<bool> bought = player.HasBoughtDress(dtype, did);
  // Without an answer about the purchase the item stays locked, even when the level is reached.
  if (!bought) return false;
  if (*bought) return true;
  // Level 0 is ruled out because any player's level would reach it.
  return level != 0 && player.level() >= level;
}

}  // namespace game
