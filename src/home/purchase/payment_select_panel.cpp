/*
 * Asks the player for a payment channel and hands the answer to the waiting caller. Show puts up
 * the window and polls the shared statics; a tap on a row moves the selection, and the confirm or
 * close button writes the answer there and starts the closing animation. The caller can go on
 * before that animation ends. Only a confirmed channel is saved as the next default.
 */
#include "home/purchase/payment_select_panel.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/fields.h"
#include "framework/windows/ui_manager.h"
#include "ui_toolkit/panels/on_show_ani.h"

namespace game {
namespace {

constexpr double kAnswerPoll = 0.016;

}  // namespace

REGISTER_COMPONENT(PaymentSelectItem);
REGISTER_COMPONENT(PaymentSelectPanel);

void PaymentSelectItem::SetSelected(bool selected) {
  selected_ = selected;
  imgSelect->SetActive(selected);
  imgUnSelect->SetActive(!selected);
}

void PaymentSelectItem::OnClick() {
  // A row that sits outside a picker ignores the tap.
  if (auto* panel = node().GetInParents<PaymentSelectPanel>()) panel->OnItemSelected(*this);
}

void PaymentSelectItem::Describe(Fields& fields) {
  fields.Choice("type", type, {{"WechatPay", PaymentType::WechatPay}, {"Alipay", PaymentType::Alipay}});
  fields.Part("imgSelect", imgSelect);
  fields.Part("imgUnSelect", imgUnSelect);
  fields.Action("OnClick", this, &PaymentSelectItem::OnClick);
}

Task<std::optional<PaymentType>> PaymentSelectPanel::Show() {
  using enum CommonConfirmState;
  if (statics().open) {
    LogWarning("a payment picker is up already");
    co_return std::nullopt;
  }
  statics().open = true;
  // Frees the slot however the wait ends, even when the coroutine is destroyed midway.
  struct Closes {
    ~Closes() { statics().open = false; }
  } closes;
  // Reset before the window opens, or the last purchase's confirm would end the wait at once and
  // pass for a new answer.
  statics().confirmState = wait;
  const Ref<Node> window = co_await UIManager::ShowUI(kLayout, GetDefaultType());
  // A picker taken down without an answer counts as closed, so that the purchase does not wait for ever.
  co_await Until([&] { return statics().confirmState != wait || !window; }, kAnswerPoll);
  if (statics().confirmState != confirm) co_return std::nullopt;
  SetDefaultType(statics().DefaultPaymentType);
  co_return statics().DefaultPaymentType;
}

PaymentType PaymentSelectPanel::GetDefaultType() {
  const std::string name = Engine::Instance().preferences().GetString(kDefaultKey);
  return ParsePaymentType(name).value_or(PaymentType::Alipay);
}

void PaymentSelectPanel::SetDefaultType(PaymentType type) {
  // Cnt and Default have no name, so they never overwrite a saved channel.
  if (!ParsePaymentType(NameOf(type))) return;
  Engine::Instance().preferences().SetString(kDefaultKey, NameOf(type));
}

Task<> PaymentSelectPanel::OnShowAsync(std::any args) {
  Init(WindowArgument<PaymentType>(args).value_or(PaymentType::Alipay));
  co_return;
}

void PaymentSelectPanel::Init(PaymentType type) {
  animation->PlayOnShowAnimation();
  Switch(type);
}

void PaymentSelectPanel::Switch(PaymentType type) {
  // selectedType_ starts as Default, so opening on Alipay gets past this check and marks the rows;
  // a tap on the row already chosen stops here.
  if (type == selectedType_) return;
  selectedType_ = type;
  for (const Ref<PaymentSelectItem>& item : listItems) {
    if (item) item->SetSelected(item->type == type);
  }
}

void PaymentSelectPanel::OnCloseClick() {
  if (hiding_) return;
  statics().confirmState = CommonConfirmState::cancel;
  Hide();
}

void PaymentSelectPanel::OnSureClick() {
  if (hiding_) return;
  statics().confirmState = CommonConfirmState::confirm;
  statics().DefaultPaymentType = selectedType_;
  Hide();
}

Task<> PaymentSelectPanel::Hide() {
  // Set before the animation, so that both buttons ignore further taps while the window closes; a
  // late tap could otherwise answer for a picker opened meanwhile.
  hiding_ = true;
  co_await animation->PlayOnCloseAnimation();
  node().Destroy();
}

void PaymentSelectPanel::Describe(Fields& fields) {
  fields.Value("listItems", listItems);
  fields.Sibling("animation", animation);
  fields.Action("OnCloseClick", this, &PaymentSelectPanel::OnCloseClick);
  fields.Action("OnSureClick", this, &PaymentSelectPanel::OnSureClick);
}

}  // namespace game
