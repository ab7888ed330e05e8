#pragma once

#include <functional>

#include "framework/windows/window.h"

namespace game {

struct OkPara {
  std::function<void()> okAction;
  std::function<void()> cancelAction;
  bool hideOnOk = true;
};

// The OK and cancel buttons of a notice whose words and look are its layout's own. Its argument is an OkPara.
class OkLayer : public WindowBaseWithGrayBg {
 public:
  Task<> OnShowAsync(std::any args) override;
  void OnClickOK();
  void OnClickCancel();

  void Describe(Fields& fields) override;

 private:
  OkPara para_;
};

}  // namespace game
