#pragma once

#include "framework/windows/window.h"
#include "rewards/notice/receive_data.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

namespace game {

class OnlyOneClickButton;
class TextEx;

// The base of a simple reward notice: a title, a content area and one confirm button, which come in one
// after another. Only windows built on it are registered; they fill their content in UpdateInfo.
class ReceiveLayer : public WindowBaseWithGrayBg {
 public:
  static constexpr char kSound[] = "getPrize";
  static constexpr char kConfirmText[] = "好的";

  // An argument that is no ReceiveData counts as none.
  Task<> OnShowAsync(std::any args) override;
  virtual void UpdateInfo(const ReceiveData& data);
  virtual void OnClickConform();

  void Describe(Fields& fields) override;

 protected:
  Ref<Node> Title_;
  Ref<Image> TitleImage;
  Ref<Node> Content;
  Ref<OnlyOneClickButton> ConfirmBtn;
  // Left to the windows built on it.
  Ref<Animator> FlashAnim;
  Ref<TextEx> TitleText;
  Ref<TextEx> ConfirmText;

 private:
  Task<> PlayEntrance();
};

}  // namespace game
