#pragma once

#include "framework/common.h"

namespace game {

class TextEx;
class TimerTool;
struct RedOpenInfo;

// The little tag on the fortune god: it counts down to the next online-time bag and announces a ready one,
// which a tap then offers to open. It follows OnlineRedBag's record alone.
class OnlineRedBagIcon : public Component {
 public:
  static constexpr int kHidden = 0;
  static constexpr int kCounting = 1;
  static constexpr int kReady = 3;

  int state = kHidden;

  // Redraws only when the state changes.
  void SetState(int newState);
  void Refresh();
  Task<> Appear();

  void OnMultiRedBagInfoChanged();
  void RefreshTimeLabel(int elapsed, int total);
  void OnTimeOut();
  void OnRedBagOpen(const RedOpenInfo& info);
  // A ready bag opens its panel beside the fortune god; otherwise the fortune god's ranks open.
  Task<> OnIconClick();

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  Ref<Node> icon;
  Ref<TextEx> label;
  Ref<TimerTool> timer;
};

}  // namespace game
