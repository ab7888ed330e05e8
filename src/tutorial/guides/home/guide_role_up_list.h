#pragma once

#include "tutorial/guides/home/home_guide_parts.h"

namespace game {

// At the first new house: points at the house upgrade, then tells the player that the hero figure shows the
// road of ranks. The tip stays on the home screen until the player starts the next level.
class GuideRoleUpList : public HomeGuide {
 public:
  static constexpr char kPath[] = "Guide/RoleUpList";
  static constexpr char kHouseUpText[] = "可以升级房屋了";
  static constexpr char kListText[] = "点我查看升官之路";
  // The side that the hand reaches in from.
  static constexpr Vec2 kHandFromHouseUp{220, 0};
  static constexpr Vec2 kListTipFromHero{70, 300};

 protected:
  void OnDestroy() override;
  Routine Run() override;

 private:
  Task<> PointAtHouseUp();
  Task<> ListStep();
  void TakeTipBack();

  bool tapped_ = false;
  bool heroTapped_ = false;
};

}  // namespace game
