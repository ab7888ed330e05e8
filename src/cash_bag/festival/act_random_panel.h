#pragma once

#include <vector>

#include "config/online_records.h"
#include "framework/windows/window.h"

namespace game {

class ActRewardItem;
class BreathEffect;
class InfiniteScroll;
class OnShowAni;
class OnlyOneClickButton;
class TextEx;

// The festival draw: the event's prizes in a carousel, and a button that spends the collected lanterns on
// one draw. The carousel spins to the prize the server picked, marks it won, and the reward popup shows it.
class ActRandomPanel : public WindowBaseWithGrayBg {
 public:
  static constexpr char UIPATH[] = "Festival/ActivityRandomPanel";

  // Fetches the festival's state first when there is none, and opens nothing without it.
  static Task<> Show();
  // From its opening until it is gone; the level-complete screen keeps its banner hidden meanwhile.
  static bool isShowing();

  Task<> OnShowAsync(std::any args) override;
  Task<> OnGoClick();
  Task<> OnCloseClick();

  void Describe(Fields& fields) override;

 private:
  void OnDestroy() override;
  Task<> RefreshView(bool refreshScroll);
  void RefreshBadge() const;
  Task<> Draw();
  Task<> Spin(std::string result);
  Task<> Hide();
  void LeaveForLanterns();

  Ref<TextEx> descLabel;
  Ref<TextEx> tipLabel;
  Ref<TextEx> timeLabel;
  Ref<TextEx> countLabel;
  Ref<TextEx> enoughBtnLabel;
  Ref<TextEx> enoughCountLabel;
  Ref<Node> enoughObj;
  Ref<Node> noEnoughObj;
  Ref<OnlyOneClickButton> goBtn;
  Ref<BreathEffect> goPulse;
  Ref<Node> iconObj;
  Ref<InfiniteScroll> scroll;
  Ref<OnShowAni> animation;

  ConfFestival config;
  bool clickAable = true;
  std::vector<Ref<ActRewardItem>> rewardItems;
};

}  // namespace game
