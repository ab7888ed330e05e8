/*
 * Shows the purchase dialog and turns the button pressed into a result for the caller.
 * ShowConfirmAsync passes the window a shared integer along with the texts, then polls it; Answer
 * writes to it from the button handlers. OnShowAsync can thus end with the opening animation
 * instead of waiting for the player, which would keep touch blocked.
 */
#include "home/dress/dress_buy_confirm.h"

#include "engine/scene/fields.h"
#include "framework/util/game_util.h"
#include "framework/windows/ui_manager.h"
#include "ui_toolkit/buttons/only_one_click_button.h"
#include "ui_toolkit/panels/on_show_ani.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {
namespace {

constexpr double kAnswerPoll = 0.2;

struct Shown {
  DressBuyParam param;
  std::shared_ptr<int> result;
};

}  // namespace

REGISTER_COMPONENT(DressBuyConfirm);

Task<int> DressBuyConfirm::ShowConfirmAsync(DressBuyParam param, std::string panelPath) {
  // Shared with the window, which may outlive this task.
  const auto result = std::make_shared<int>(kWaiting);
  const Ref<Node> dialog = co_await UIManager::ShowUI(std::move(panelPath), Shown{std::move(param), result});
  // Ends on an answer or when the window is gone. A window destroyed unanswered counts as kClose,
  // so callers never receive kWaiting.
  co_await Until([&] { return *result != kWaiting || !dialog; }, kAnswerPoll);
  co_return *result == kWaiting ? kClose : *result;
}

Task<> DressBuyConfirm::OnShowAsync(std::any args) {
  if (const auto shown = WindowArgument<Shown>(args)) {
    const DressBuyParam& param = shown->param;
    result_ = shown->result;
    labelGold->SetText(std::to_string(param.gold));
    GameUtil::SetActiveEx(*goldObj, param.gold > 0);
    // A given label wins; otherwise a gold of 0 yields "前往关卡" and a gold of 30 "购买解锁".
    labelOk->SetText(!param.okLabel.empty() ? param.okLabel : param.gold <= 0 ? "前往关卡" : "购买解锁");
    labelTip->SetText(param.content);
  }
  btnOk->onClick.Add(this, [this] { Answer(kOk); });
  btnCancel->onClick.Add(this, [this] { Answer(kCancel); });
  btnClose->onClick.Add(this, [this] { Answer(kClose); });
  co_await animation->PlayOnShowAnimation();
}

void DressBuyConfirm::Answer(int result) {
  // Only the first answer is kept, and there is nowhere to write one if the window was opened
  // without an argument.
  if (result_ && *result_ == kWaiting) *result_ = result;
  Hide();
}

Task<> DressBuyConfirm::Hide() {
  // Handlers go first, so that a press during the closing animation cannot start a second Hide.
  btnOk->onClick.RemoveAll(this);
  btnCancel->onClick.RemoveAll(this);
  btnClose->onClick.RemoveAll(this);
  co_await animation->PlayOnCloseAnimation();
  node().Destroy();
}

void DressBuyConfirm::Describe(Fields& fields) {
  fields.Part("btnOk", btnOk);
  fields.Part("btnCancel", btnCancel);
  fields.Part("btnClose", btnClose);
  fields.Part("labelGold", labelGold);
  fields.Part("labelOk", labelOk);
  fields.Part("labelTip", labelTip);
  fields.Part("goldObj", goldObj);
  fields.Sibling("animation", animation);
}

}  // namespace game
