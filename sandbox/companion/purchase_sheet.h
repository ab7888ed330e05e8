#pragma once

#include <functional>
#include <string>

#include "engine/core/ref.h"
#include "framework/windows/window.h"

namespace game {
class OnlyOneClickButton;
class OnShowAni;
class TextEx;
}  // namespace game

namespace sandbox {

struct PurchaseSheetArgs {
  std::string goods;
  // True for a confirmed purchase; called once.
  std::function<void(bool confirmed)> answer;
};

// The stand-in's checkout: it says that no money moves, and can be confirmed or cancelled.
class CompanionPurchaseSheet final : public game::WindowBaseWithGrayBg {
 public:
  static constexpr char kLayout[] = "Companion/PurchaseSheet";

  engine::Task<> OnShowAsync(std::any args) override;
  void OnClickConfirm() { Close(true); }
  void OnClickCancel() { Close(false); }
  void Describe(engine::Fields& fields) override;

 private:
  engine::Task<> Close(bool confirmed);

  engine::Ref<game::TextEx> labelGoods;
  engine::Ref<game::OnlyOneClickButton> btnConfirm;
  engine::Ref<game::OnlyOneClickButton> btnCancel;
  engine::Ref<game::OnlyOneClickButton> btnClose;
  engine::Ref<game::OnShowAni> animation;
  PurchaseSheetArgs args_;
};

}  // namespace sandbox
