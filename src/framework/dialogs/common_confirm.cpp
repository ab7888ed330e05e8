/*
 * Shows the two-button dialog and, through ShowConfirmAsync, turns its callbacks into an awaited
 * answer. The callbacks write to a shared state that the waiting task polls, while the window
 * itself fills its labels, listens to both buttons and destroys its node after the closing
 * animation.
 */
#include "framework/dialogs/common_confirm.h"

#include "engine/scene/fields.h"
#include "framework/windows/ui_manager.h"
#include "ui_toolkit/buttons/only_one_click_button.h"
#include "ui_toolkit/panels/on_show_ani.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {
namespace {

constexpr float kWidth = 500;
constexpr float kHeightAroundTip = 330;
constexpr double kAnswerPoll = 0.2;

}  // namespace

REGISTER_COMPONENT(CommonConfirm);

Task<CommonConfirmState> CommonConfirm::ShowConfirmAsync(CommonConfirmParam param, std::string panelPath) {
  using enum CommonConfirmState;
  // Shared, because a dialog that stays open after OK outlives this task.
  const auto answer = std::make_shared<CommonConfirmState>(wait);
  param.onOk = [answer] { *answer = confirm; };
  param.onCancel = [answer] { *answer = cancel; };

  const Ref<Node> dialog = co_await UIManager::ShowUI(std::move(panelPath), std::move(param));
  // The second condition ends the wait when the dialog is gone, or was never shown, without a
  // click; the answer is then still wait, which must not be returned as a choice.
  co_await Until([&] { return *answer != wait || !dialog; }, kAnswerPoll);
  if (*answer == wait) co_await Abandon();
  co_return *answer;
}

Task<> CommonConfirm::OnShowAsync(std::any args) {
  // Without a matching argument the labels keep their present texts, and the default param has no
  // actions, so either button merely closes the dialog.
  if (auto given = WindowArgument<CommonConfirmParam>(args)) {
    param = std::move(*given);
    Fill();
  }
  btnOk->onClick.Add(this, &CommonConfirm::OnClickOK);
  btnCancel->onClick.Add(this, &CommonConfirm::OnClickCancel);
  co_await animation->PlayOnShowAnimation();
}

void CommonConfirm::Fill() {
  labelTip->style.fontSize = param.textSize;
  labelTip->style.alignment = param.textAnchor;
  labelTip->SetText(param.tip);
  labelTitle->SetText(param.textTitle);
  labelBtnConfirm->SetText(param.textBtnConfirm);
  labelBtnCancel->SetText(param.textBtnCancel);
  // This comes last because the tip's height depends on its text and font size. A tip 70 high
  // gives a box of 500 by 400.
  groupAll->SetSize({kWidth, labelTip->PreferredHeight() + kHeightAroundTip});
}

void CommonConfirm::OnClickOK() {
  if (param.onOk) param.onOk();
  if (param.hideOnOk) Hide();
}

void CommonConfirm::OnClickCancel() {
  if (param.onCancel) param.onCancel();
  Hide();
}

Task<> CommonConfirm::Hide() {
  // The handlers go before the animation is awaited; otherwise a click during it could answer
  // again or start a second Hide.
  btnOk->onClick.RemoveAll(this);
  btnCancel->onClick.RemoveAll(this);
  co_await animation->PlayOnCloseAnimation();
  node().Destroy();
}

void CommonConfirm::Describe(Fields& fields) {
  fields.Part("btnOk", btnOk);
  fields.Part("btnCancel", btnCancel);
  fields.Part("labelTitle", labelTitle);
  fields.Part("labelTip", labelTip);
  fields.Part("labelBtnConfirm", labelBtnConfirm);
  fields.Part("labelBtnCancel", labelBtnCancel);
  fields.Part("groupAll", groupAll);
  fields.Sibling("animation", animation);
}

}  // namespace game
