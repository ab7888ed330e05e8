#pragma once

#include <functional>

#include "framework/common.h"
#include "rewards/popup/item_node.h"

namespace engine {
class Image;
}

namespace game {

class OnShowAni;
class OnlyOneClickButton;
class TextEx;

// The lottery's prize as the sedan opens: a wife with her name, a story chip's character, or an icon with
// its count, under a turning light, until the player confirms.
class LotteryGroupAward : public Component {
 public:
  Ref<Node> imgLight;
  Ref<Node> groupWife;
  Ref<Node> groupWifeName;
  Ref<TextEx> labelWifeName;
  Ref<Node> groupWifeContent;
  Ref<Node> groupWordChip;
  Ref<TextEx> labelWord;
  Ref<Node> groupOther;
  Ref<engine::Image> imgIcon;
  Ref<TextEx> labelCount;
  Ref<OnlyOneClickButton> btnConfirm;
  Ref<OnShowAni> animation;
  // Degrees a second in the screen's plane; negative turns clockwise.
  float RotateSpeed = -30;

  // Ends once the prize has popped in; `onConfirmClick` runs when the player takes it.
  Task<> ShowAward(ItemNode award, std::function<void()> onConfirmClick);
  Task<> OnBtnConfirmClick();

  bool rotating = false;

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnUpdate() override;

  Task<> ShowAsWife(ItemNode award);
  void ShowAsWord(const ItemNode& award);
  Task<> ShowAsOther(ItemNode award);
  void ShowOnly(const Ref<Node>& group);

  std::function<void()> OnConfirmClick;
};

}  // namespace game
