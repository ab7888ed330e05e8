#pragma once

#include "engine/render/sprite.h"
#include "framework/common.h"

namespace engine {
class Image;
}

namespace game {

class TextEx;
class TimerTool;

// The countdown of a duel level: whole seconds left, a bar that empties and turns from yellow to orange to
// red, and a red frame that beats in the last quarter. It only shows the run's timer.
class PoemGroupTime : public Component {
 public:
  // The hidden start: the widget at nothing below the middle.
  void Init();
  void Appear();
  void Disappear();
  // From the timer: elapsed and total seconds.
  void RefreshUI(float curTotal, float total);

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void RefreshTime(double leftTime, float fillAmount);
  void RefreshRedFrame(float fillAmount);
  void PlayRedFrameAni();
  void HideRedFrame();

  SpritePtr spriteTimeYellow_;
  SpritePtr spriteTimeOrange_;
  SpritePtr spriteTimeRed_;
  Ref<TimerTool> timer_;
  Ref<Node> groupCoolDown_;
  Ref<Node> groupRedFrame_;
  Ref<engine::Image> imgTime_;
  Ref<TextEx> labelCd_;
};

}  // namespace game
