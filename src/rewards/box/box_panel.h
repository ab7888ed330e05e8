#pragma once

#include <functional>
#include <vector>

#include "framework/windows/window.h"
#include "rewards/box/box_panel_data.h"

namespace engine {
class Animator;
}

namespace game {

class OnShowAni;
class OnlyOneClickButton;
class TextEx;

// A closed treasure box. Opened plainly or, after a rewarded video, doubled (and doubled again for a
// member), it grants and reports what it holds, closes and hands the items to the reward popup.
class BoxPanel : public WindowBaseWithGrayBg {
 public:
  static constexpr char UIPATH[] = "Common/BoxPanel";

  // Ends once the box is up; callers learn the rest through `itemReceiveAction` and `onClose`.
  static Task<> Show(BoxPanelData data);

  Task<> OnShowAsync(std::any args) override;
  void OnClickOpen();
  Task<> OnClickDouble();
  Task<> OnVIPClick();
  void RefreshVIPTip();

  void Describe(Fields& fields) override;

 private:
  void OnInit();
  void ShowTitles();
  void AddHandlers();
  void RemoveHandlers();
  void RefreshDouble();
  void GetReward(bool doubled);
  void OnAnimationEnd();
  static Task<> HandOver(Ref<BoxPanel> box, std::vector<ItemNode> items,
                         std::function<void()> itemReceiveAction, std::function<void()> onClose);
  static void ShowReward(std::vector<ItemNode> items, std::function<void()> itemReceiveAction);
  void OnDestroy() override;

  Ref<Node> mainTitleNoBg;
  Ref<TextEx> mainTitleNoBgLabel;
  Ref<Node> mainTitleYellowBg;
  Ref<TextEx> mainTitleYellowBgLabel;
  Ref<TextEx> viceTitleWhite;
  Ref<TextEx> viceTitleYellow;
  Ref<TextEx> labelAd;
  Ref<engine::Animator> Box;
  Ref<engine::Animator> Light;
  Ref<Node> tipVip;
  Ref<OnlyOneClickButton> btnNormal;
  Ref<OnlyOneClickButton> btnDouble;
  Ref<OnlyOneClickButton> btnBubble;
  Ref<OnShowAni> animation;

  BoxPanelData _data;
  bool isPlaying = false;
  bool isDouble = false;
};

}  // namespace game
