#pragma once

namespace game {

// What the one-time guides are decided on, read afresh at each start and at each screen's event.
struct GuidePlayer {
  int level = 1;
  int roleLvl = 1;
  int houseLvl = 1;
  // How often the current level has been started; 0 or less before its first start.
  int round = 0;
  // The first level at which gold levels can come.
  int goldStart = 0;
  bool wrongTileGuideDone = false;
  bool idleGuideDone = false;
  bool goldGuideDone = false;
  bool isGoldLevel = false;
  // The wrong cell is on the level screen in view; the daily challenge's board has cells of its own.
  bool wrongCellOnLevel = false;
};

enum class Guide { Play, FinishToHome, PlayError, RoleUp, RoleUpList, PlayIdle, IdiomDetail, Gold };

// The guides in the order the monitor takes them on.
inline constexpr Guide kGuides[] = {Guide::Play,       Guide::FinishToHome, Guide::PlayError,   Guide::RoleUp,
                                    Guide::RoleUpList, Guide::PlayIdle,     Guide::IdiomDetail, Guide::Gold};

// Whether this start can still lead to the guide.
bool MayCome(Guide guide, const GuidePlayer& player);
// Whether the guide opens at its event now; until it does, it is asked again at the next one.
bool OpensNow(Guide guide, const GuidePlayer& player);

}  // namespace game
