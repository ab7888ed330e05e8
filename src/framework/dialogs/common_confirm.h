#pragma once

#include <functional>
#include <string>

#include "engine/text/text_layout.h"
#include "framework/windows/window.h"

namespace game {

class OnlyOneClickButton;
class OnShowAni;
class TextEx;

struct CommonConfirmParam {
  std::string tip;
  std::string textTitle = "提 示";
  std::string textBtnConfirm = "确 认";
  std::string textBtnCancel = "取 消";
  int textSize = 28;
  TextAnchor textAnchor = TextAnchor::MiddleCenter;
  // When false, only the cancel button closes the dialog.
  bool hideOnOk = true;
  std::function<void()> onOk;
  std::function<void()> onCancel;
};

enum class CommonConfirmState { wait = 0, cancel = 1, confirm = 2 };

// A question with two buttons. Its argument is a CommonConfirmParam.
class CommonConfirm : public WindowBaseWithGrayBg {
 public:
  // Answers what the player chose, in place of the param's own actions. The layout must carry a
  // CommonConfirm.
  static Task<CommonConfirmState> ShowConfirmAsync(CommonConfirmParam param,
                                                   std::string panelPath = "Common/commonConfirm");

  Task<> OnShowAsync(std::any args) override;
  void OnClickOK();
  void OnClickCancel();
  Task<> Hide();

  void Describe(Fields& fields) override;

 private:
  void Fill();

  Ref<OnlyOneClickButton> btnOk;
  Ref<OnlyOneClickButton> btnCancel;
  Ref<TextEx> labelTitle;
  Ref<TextEx> labelTip;
  Ref<TextEx> labelBtnConfirm;
  Ref<TextEx> labelBtnCancel;
  Ref<Node> groupAll;
  Ref<OnShowAni> animation;
  CommonConfirmParam param;
};

}  // namespace game
