#pragma once

#include <string>

#include "tutorial/guides/home/home_guide_parts.h"
#include "tutorial/guides/host_block.h"

namespace game {

// After the first level: the home screen blocked but for one button at a time, first the fortune god's
// welcome (while the player has none), then the promotion, then a word of encouragement that any tap closes.
// A button that the home does not offer is passed over, so the player is never shut out.
class GuideRoleUp : public HomeGuide {
 public:
  static constexpr char kPath[] = "Guide/RoleUp";
  static constexpr char kFortuneGodText[] = "可以迎财神！点击迎财神";
  static constexpr char kRoleUpText[] = "可以晋升了，点击晋升";
  static constexpr char kDoneText[] = "真棒！继续答题，把破房子也换了吧！";
  // The side that the hand reaches in from.
  static constexpr Vec2 kHandFromStart{220, 120};

 protected:
  void OnDestroy() override;
  Routine Run() override;

 private:
  // Answers whether the player tapped it; false when the home did not offer it.
  Task<bool> PointAt(Ref<Node> button, std::string text, int step);
  Task<> Encourage();
  void Reblock();

  HostBlock block_;
  ButtonHighlight ac_;
  bool tapped_ = false;
};

}  // namespace game
