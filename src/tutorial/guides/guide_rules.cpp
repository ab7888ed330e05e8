/*
 * Holds the conditions for each guide as pure functions of GuidePlayer. MayCome is asked once at
 * the start and looks ahead; OpensNow is asked at the event and is mostly narrower. A player
 * starting at level 1 with role level 1 thus passes MayCome for RoleUp, but the guide waits for
 * level 2.
 */
#include "tutorial/guides/guide_rules.h"

namespace game {

bool MayCome(Guide guide, const GuidePlayer& p) {
  switch (guide) {
    case Guide::Play:
    case Guide::FinishToHome: return p.level == 1;
    case Guide::PlayError: return !p.wrongTileGuideDone;
    case Guide::RoleUp: return p.roleLvl == 1 && p.level <= 2;
    case Guide::RoleUpList: return p.level <= 7 && p.houseLvl == 1;
    case Guide::PlayIdle: return !p.idleGuideDone;
    case Guide::IdiomDetail: return p.level <= 3;
    case Guide::Gold:
      // Once the first gold level has been started, its chance has passed.
      return p.level < p.goldStart || (p.level == p.goldStart && p.round <= 0);
  }
  return false;
}

bool OpensNow(Guide guide, const GuidePlayer& p) {
  switch (guide) {
    // Needs no further test: its handler is only added for a player who started at level 1.
    case Guide::Play: return true;
    case Guide::PlayError: return p.wrongCellOnLevel;
    case Guide::FinishToHome: return p.level == 2;
    case Guide::RoleUp: return p.roleLvl == 1 && p.level == 2;
    case Guide::RoleUpList: return p.level == 7 && p.houseLvl == 1;
    case Guide::PlayIdle: return p.level >= 2 && !p.idleGuideDone;
    case Guide::IdiomDetail: return p.level == 3;
    case Guide::Gold: return !p.goldGuideDone && p.level >= p.goldStart && p.isGoldLevel;
  }
  return false;
}

}  // namespace game
