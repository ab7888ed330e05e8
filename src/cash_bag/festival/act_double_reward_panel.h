#pragma once

#include "framework/windows/window.h"

namespace game {

class OnShowAni;
class OnlyOneClickButton;
class TextEx;

struct ActDoubleRewardPanelData {
  // The lanterns collected on the level, already credited with its pass.
  int count = 0;
  // Where the lanterns fly: the level-complete screen's festival button.
  Ref<Node> obj;
};

// After a festival level rich in lanterns: a video doubles them (a member's quadruples them), or the player
// takes them as they are. Either way they fly to the festival button, and the ad-pacing point follows.
class ActDoubleRewardPanel : public WindowBaseWithGrayBg {
 public:
  static constexpr char UIPATH[] = "Festival/ActDoubleRewardPanel";
  static constexpr char kLantern[] = "Assets/Res/Activities/Textures/lantern_icon.png";

  // Ends once the panel is up.
  static Task<> Show(ActDoubleRewardPanelData data);

  Task<> OnShowAsync(std::any args) override;
  Task<> OnBtnCloseClick();
  Task<> OnBtnDoubleClick();

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void SetBtnActive(bool active);
  static Task<> Fly(Ref<Node> from, Ref<Node> to, int count);
  Task<> Hide();

  Ref<TextEx> labelCount;
  Ref<Node> specialImg;
  Ref<OnlyOneClickButton> btnDouble;
  Ref<OnlyOneClickButton> btnClose;
  Ref<TextEx> labelTimeCount;
  Ref<OnShowAni> animation;

  ActDoubleRewardPanelData data;
  bool closing_ = false;
};

}  // namespace game
