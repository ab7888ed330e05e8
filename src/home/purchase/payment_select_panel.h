#pragma once

#include <optional>
#include <vector>

#include "framework/dialogs/common_confirm.h"
#include "framework/windows/window.h"
#include "home/purchase/payment_type.h"

namespace game {

class OnShowAni;

// One channel's row in the picker. Its type is set in the layout.
class PaymentSelectItem : public Component {
 public:
  PaymentType type = PaymentType::Default;

  bool selected() const { return selected_; }
  void SetSelected(bool selected);
  void OnClick();

  void Describe(Fields& fields) override;

 private:
  Ref<Node> imgSelect;
  Ref<Node> imgUnSelect;
  bool selected_ = false;
};

// Asks how to pay before each purchase, and remembers the answer for the next one.
class PaymentSelectPanel : public WindowBaseWithGrayBg {
 public:
  static constexpr char kLayout[] = "Pay/PaymentSelectPanel";
  static constexpr char kDefaultKey[] = "default_payment";

  // The answer travels through these, so one picker is open at a time.
  struct Statics {
    PaymentType DefaultPaymentType = PaymentType::Alipay;
    CommonConfirmState confirmState = CommonConfirmState::wait;
    // A picker is up: another purchase asked for meanwhile gets no answer, so that one confirm buys once.
    bool open = false;
  };
  static Statics& statics() { return Singleton<Statics>(); }

  // The chosen channel, or none when the player closed the picker or another picker is up.
  static Task<std::optional<PaymentType>> Show();
  // Alipay until a choice was confirmed.
  static PaymentType GetDefaultType();
  static void SetDefaultType(PaymentType type);

  Task<> OnShowAsync(std::any args) override;
  void Init(PaymentType type);
  void Switch(PaymentType type);
  void OnItemSelected(const PaymentSelectItem& item) { Switch(item.type); }
  void OnCloseClick();
  void OnSureClick();
  Task<> Hide();

  PaymentType selectedType() const { return selectedType_; }
  void Describe(Fields& fields) override;

 private:
  std::vector<Ref<PaymentSelectItem>> listItems;
  Ref<OnShowAni> animation;
  PaymentType selectedType_ = PaymentType::Default;
  bool hiding_ = false;
};

}  // namespace game
