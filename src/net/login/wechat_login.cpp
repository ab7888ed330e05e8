/*
 * Binds a WeChat user to a game account in one chain of coroutines. The companion's answer arrives
 * through a text in the login statics and is sorted into cancelled, bound to another account,
 * failed or usable. The server is then told which account is kept; if that is not the current one,
 * the companion switches and a fresh login pulls the kept account. The player's data is marked as
 * bound only at the end, so a step that fails on the way leaves it unmarked.
 */
#include <nlohmann/json.hpp>

#include "data/init_mark.h"
#include "data/player_data.h"
#include "framework/dialogs/waiting.h"
#include "framework/events/game_global.h"
#include "framework/json/json_extensions.h"
#include "framework/util/common_utils.h"
#include "framework/util/log.h"
#include "net/login/app_login_manager.h"
#include "net/login/login_record.h"
#include "net/requests/login.h"
#include "platform_bridge/native_interface.h"

namespace game {
namespace {

constexpr int kToastMilliseconds = 3000;
// Compared as text: TextOf turns a numeric code into the same characters, so the companion may
// send a number or a string.
constexpr char kCancelled[] = "-20006";
constexpr char kBoundElsewhere[] = "-10003";

void Toast(std::string text) { CommonUtils::ShowToast(std::move(text), kToastMilliseconds); }

// The WeChat user, which the companion may also send as JSON text.
std::shared_ptr<const Json> UserOf(const Json& result) {
  // A result that is no object is given end() as well, so one test covers both cases.
  const auto found = result.is_object() ? result.find("userInfo") : result.end();
  if (found == result.end()) return nullptr;
  // An embedded object is copied, so the user does not depend on the lifetime of the result.
  std::shared_ptr<const Json> user = found->is_string() ? LoginRecord::ParseOrNull(found->get<std::string>())
                                                        : std::make_shared<const Json>(*found);
  return user && user->is_object() ? user : nullptr;
}

// `answer` picks which text of the statics to wait on. It is emptied before the question goes out,
// or the previous answer would end the wait at once; an empty text therefore counts as no answer
// yet.
Task<std::string> AskCompanion(std::string AppLoginManager::Statics::* answer, std::function<void()> ask) {
  AppLoginManager::statics().*answer = "";
  ask();
  co_await Until([answer] { return !(AppLoginManager::statics().*answer).empty(); },
                 LoginRecord::kCompanionPoll);
  co_return AppLoginManager::statics().*answer;
}

// Binds the user to `keptId`, which the current account is or gives way to.
Task<bool> Choose(std::string keptId, std::shared_ptr<const Json> user) {
  Requets::ChooseAccount request;
  // Both ids are equal when the current account is the one kept, as in Bind.
  request.uniqueId1 = InitMark::Instance().userId;
  request.uniqueId2 = keptId;
  request.userInfo = user->dump(-1, ' ', false, Json::error_handler_t::replace);
  const std::shared_ptr<HttpContext> context = request.Send();
  if (context) co_await context->WaitForResponseAsync();
  if (context && context->code == ResponseCode::OK) co_return true;
  Log::Info(!context || context->code == ResponseCode::TIMEOUT ? "ChooseAccount network error"
                                                               : "ChooseAccount failed");
  Toast("无法连接，请检查网络");
  co_return false;
}

// The companion moves to the kept account, whose progress then replaces the local one; the local progress,
// which belongs to the other account, is never pushed to it.
Task<bool> SwitchTo(std::string keptId) {
  const std::string switched = co_await AskCompanion(&AppLoginManager::Statics::WechatSwithResult,
                                                     [keptId] { NativeInterface::WechatSwitchUser(keptId); });
  // Only the exact text "false" is a refusal; every other answer goes on to the login.
  if (switched != "false") {
    // Both settings must precede the login: LoginRequest reads the user id from InitMark, and the
    // mark keeps Synchronise from pushing the old account's progress. The mark stays set if the
    // login fails, so a later one still pulls first.
    InitMark::Instance().userId = keptId;
    AppLoginManager::SetMustPullFirst(true);
    if (co_await AppLoginManager::AppUserLogin(true, false)) co_return true;
  }
  Toast("登陆失败");
  co_return false;
}

// Comes after any switch and pull, so that these values are put on the player's data of the kept
// account. The event is fired last, when the name and picture are in place.
Task<bool> Finish(std::shared_ptr<const Json> user) {
  PlayerData& player = PlayerData::Instance();
  player.isAuth = true;
  if (const auto& bound = LoginLinks::Instance().wechatBound) co_await bound();
  player.name = LoginRecord::TextOf(*user, "userName");
  player.headImg = LoginRecord::TextOf(*user, "userImg");
  Toast("登录成功");
  Events().FireEvent("wx_login");
  co_return true;
}

Task<bool> BindElsewhere(std::shared_ptr<const Json> user) {
  Log::Info("errorCode=-10003 userInfo " + user->dump());
  const std::optional<std::string> keptId = LoginRecord::TextOf(*user, "uniqueId");
  if (!keptId) {
    Toast("授权异常，请重试");
    co_return false;
  }
  if (!co_await Choose(*keptId, user)) co_return false;
  // If the current id is "a" and the kept one "b", the companion has to switch; if both are "a",
  // an ordinary login with a forced update is enough.
  const std::string currentId = InitMark::Instance().userId;
  Log::Info("ChooseAccount succeed,ids:" + currentId + "," + *keptId);
  if (*keptId != currentId) {
    if (!co_await SwitchTo(*keptId)) co_return false;
  } else {
    co_await AppLoginManager::TryCallServer(true);
  }
  co_return co_await Finish(user);
}

Task<bool> Bind(std::shared_ptr<const Json> user) {
  Log::Info("userInfo " + user->dump());
  if (!co_await Choose(InitMark::Instance().userId, user)) co_return false;
  Log::Info("ChooseAccount succeed");
  co_return co_await Finish(user);
}

Task<bool> Authorise() {
  Log::Info("----- WechatLogin begin -----");
  // Lives until this coroutine ends, so the spinner also covers the binding, the switch and the
  // sync awaited below.
  const Waiting::Scope spinner;
  const std::string answer =
      co_await AskCompanion(&AppLoginManager::Statics::WechatLoginResult, &NativeInterface::WechatLogin);
  Log::Info("----- WechatLogin end ----- " + answer);
  const std::shared_ptr<const Json> result = LoginRecord::ParseOrNull(answer);
  const std::optional<std::string> error = result ? LoginRecord::TextOf(*result, "error") : std::nullopt;
  const std::shared_ptr<const Json> user = result ? UserOf(*result) : nullptr;
  if (error == kCancelled) {
    Toast("您已取消授权");
    co_return false;
  }
  // The order matters: this code is an error too, and the general test below would reject it.
  // Without a readable user there is no account to keep, and it falls through to that test.
  if (error == kBoundElsewhere && user) co_return co_await BindElsewhere(user);
  if (error || !result) {
    Toast("授权异常，请重试");
    co_return false;
  }
  if (!user) co_return false;
  co_return co_await Bind(user);
}

}  // namespace

Task<bool> AppLoginManager::WechatLogin() {
  if (CommonUtils::CheckNoNetwork(true)) co_return false;
  const InitMark& mark = InitMark::Instance();
  // Choose sends the user id in InitMark as the current account, so a companion identity must have
  // been taken first.
  if (!mark.isSDKLogin) {
    Toast("登录状态异常，请重新加载");
    co_return false;
  }
  if (mark.isAndroid && !NativeInterface::IsWxAppInstalled()) {
    Toast("未安装微信");
    co_return false;
  }
  co_return co_await Authorise();
}

}  // namespace game
