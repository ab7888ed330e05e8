/*
 * Sends requests for the panels and tells the player about failures. CheckRequest loops over
 * single attempts: a reply ends the loop, and a failure leads to the retry dialog, a toast or
 * silence, as the caller chose. The toasts and the offline check share the same info box.
 */
#include "framework/util/common_utils.h"

#include "data/init_mark.h"
#include "data/player_data.h"
#include "framework/dialogs/common_confirm.h"
#include "framework/dialogs/info_box.h"
#include "framework/dialogs/waiting.h"
#include "net/requests/progress.h"

namespace game {
namespace {

constexpr float kFailureToastSeconds = 3;
constexpr char kCannotConnect[] = "无法连接，请检查网络";
constexpr char kLevelEarnType[] = "level";

struct Attempt {
  CommonUtils::Reply reply;
  std::string failure;
};

// One try, with no dialog: the result holds either the reply or the text of the failure. The
// request is taken by value, so the coroutine keeps it alive while it waits.
Task<Attempt> SendOnce(std::shared_ptr<const Requets::Base> request, bool showLoading) {
  if (!InitMark::Instance().hasNetwork) co_return Attempt{.failure = CommonUtils::kNoNetworkText};
  std::shared_ptr<HttpContext> context = request->Send();
  if (!context) co_return Attempt{.failure = CommonUtils::kNoNetworkText};
  {
    // The inner block takes the spinner away before the result goes back, so it does not stand
    // behind the retry dialog.
    std::optional<Waiting::Scope> spinner;
    if (showLoading) spinner.emplace();
    co_await context->WaitForResponseAsync();
  }
  if (context->code == ResponseCode::OK) co_return Attempt{.reply = context->response};
  if (context->code == CommonUtils::kLevelBagGone) {
    // The bag is dropped locally as well, but the attempt still counts as failed and carries the
    // server's error.
    if (const auto& remove = CommonLinks::Instance().removeBagInfo) remove(kLevelEarnType);
  }
  co_return Attempt{.failure = context->error};
}

Task<bool> AskToRetry(std::string failure) {
  const CommonConfirmState answer = co_await CommonConfirm::ShowConfirmAsync(
      {.tip = std::move(failure), .textBtnConfirm = "重 试", .textBtnCancel = "放 弃", .hideOnOk = true});
  // Any answer but confirm gives up.
  co_return answer == CommonConfirmState::confirm;
}

}  // namespace

Task<CommonUtils::Reply> CommonUtils::CheckRequest(std::shared_ptr<const Requets::Base> request,
                                                   bool showLoading, bool tipConfirm, bool tipToast) {
  while (true) {
    Attempt attempt = co_await SendOnce(request, showLoading);
    if (attempt.reply) co_return attempt.reply;
    // The dialog takes precedence: with tipConfirm set, tipToast has no effect.
    if (tipConfirm) {
      if (!co_await AskToRetry(std::move(attempt.failure))) co_return nullptr;
      continue;
    }
    if (tipToast) InfoBox::Show(std::move(attempt.failure), kFailureToastSeconds);
    co_return nullptr;
  }
}

bool CommonUtils::CheckNoNetwork(bool toast, Vec2 position) {
  const bool offline = !InitMark::Instance().hasNetwork;
  if (offline && toast) InfoBox::Show(kCannotConnect, kFailureToastSeconds, position);
  return offline;
}

void CommonUtils::ShowToast(std::string text, int milliseconds, Vec2 position) {
  InfoBox::Show(std::move(text), static_cast<float>(milliseconds) / 1000, position);
}

Task<bool> CommonUtils::AddModCount(int mode) {
  Requets::AddModCount request;
  request.uid = PlayerData::Instance().uid;
  request.gameMod = mode;
  // Runs unseen, without spinner, dialog or toast; a failure shows in the result alone.
  co_return co_await CheckRequest(std::move(request), false, false, false) != nullptr;
}

}  // namespace game
