#include "cash_bag/bags/red_bag_manager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "cash_bag/bags/red_bag_open_panel.h"
#include "config/config_mgr.h"
#include "data/channel_data.h"
#include "data/init_mark.h"
#include "data/player_data.h"
#include "engine/core/log.h"
#include "engine/task/wait.h"
#include "framework/dialogs/common_confirm.h"
#include "framework/dialogs/waiting.h"
#include "framework/json/json_extensions.h"
#include "framework/prefs/prefs_manager.h"
#include "framework/sound/sound_effect_manager.h"
#include "framework/util/common_utils.h"
#include "net/login/app_login_manager.h"
#include "net/requests/cash_bags.h"
#include "platform_bridge/analytics/track_util.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {
namespace {

constexpr double kPanelPoll = 0.033;
constexpr float kToastSeconds = 3000;
constexpr char kLowBalance[] = "可用余额不足";
constexpr char kCannotConnect[] = "无法连接，请检查网络";
constexpr char kCashAccepted[] = "提交成功，请等待处理";
constexpr char kCashFailed[] = "提交失败,请重试";

struct State {
  std::optional<RedPlayerInfo> redInfo;
  std::deque<RedBagInfo> tempRedInfos;
  Signal<const RedOpenInfo&> onRedOpen;
  Signal<> onRedInfo;
  Signal<> onRedGet;
};

State& state() { return Singleton<State>(); }

void Toast(std::string text) { CommonUtils::ShowToast(std::move(text), static_cast<int>(kToastSeconds)); }

std::string StoreKey(const std::string& earnType) { return RedBagManager::kStorePrefix + earnType; }

// Sends a withdrawal once under the spinner. Answers what to tell the player, or nothing when it was
// accepted.
Task<std::optional<std::string>> SendWithdrawal(Requets::RedCashing request) {
  const auto sent = InitMark::Instance().hasNetwork ? request.Send() : nullptr;
  if (!sent) co_return CommonUtils::kNoNetworkText;
  {
    const Waiting::Scope spinner;
    co_await sent->WaitForResponseAsync();
  }
  if (sent->code == ResponseCode::OK) co_return std::nullopt;
  if (sent->code == CommonUtils::kLevelBagGone) RedBagManager::RemoveBagInfo("level");
  co_return sent->error.empty() ? std::string(kCashFailed) : sent->error;
}

// The reply's "data" object, or none.
const Json* DataOf(const CommonUtils::Reply& reply) {
  if (!reply || !reply->is_object()) return nullptr;
  const auto found = reply->find("data");
  return found != reply->end() && found->is_object() ? &*found : nullptr;
}

// No balance is below nothing: a reply that says so was garbled on the way and is not shown.
bool Plausible(const RedPlayerInfo& info) { return info.cash >= 0 && info.cashHistory >= 0; }
bool Plausible(const RedOpenInfo& opened) {
  return opened.total >= 0 && opened.money >= 0 && opened.historyTotal >= 0;
}
template <class T>
bool Plausible(const T&) {
  return true;
}

// A record from the reply's data, or none when the data is missing or does not fit.
template <class T>
std::optional<T> ReadData(const Json* data, const char* what) {
  if (!data) return std::nullopt;
  try {
    T record = JsonExtensions::FromJson<T>(*data);
    if (Plausible(record)) return record;
    LogWarning("the {} reply holds a negative amount", what);
    return std::nullopt;
  } catch (const JsonError& error) {
    LogWarning("the {} reply does not fit: {}", what, error.what());
    return std::nullopt;
  }
}

int Uid() { return PlayerData::Instance().uid; }

// Ascending, keeping the server's order among equal amounts; the lists are a handful long.
void SortByAmount(std::vector<RedGradeInfo>& grades) {
  for (size_t k = 1; k < grades.size(); ++k) {
    for (size_t j = k; j > 0 && grades[j].cash < grades[j - 1].cash; --j) std::swap(grades[j], grades[j - 1]);
  }
}

template <class R>
R WithUid() {
  R request;
  request.uid = Uid();
  return request;
}

}  // namespace

std::optional<RedPlayerInfo>& RedBagManager::RedInfo() { return state().redInfo; }
Signal<const RedOpenInfo&>& RedBagManager::OnRedOpen() { return state().onRedOpen; }
Signal<>& RedBagManager::OnRedInfo() { return state().onRedInfo; }
Signal<>& RedBagManager::OnRedGet() { return state().onRedGet; }
std::deque<RedBagInfo>& RedBagManager::tempRedInfos() { return state().tempRedInfos; }

bool RedBagManager::IsOpen() {
  const int startLevel = ConfigMgr::Instance().GetOnlineConf().cashBag.startLevel;
  return startLevel > 0 && PlayerData::Instance().level >= startLevel;
}

const RedGradeInfo* RedBagManager::NearestGradeInfo() {
  const auto& info = RedInfo();
  if (!info || info->grades.empty()) return nullptr;
  return &*std::ranges::min_element(info->grades, {}, &RedGradeInfo::cash);
}

std::string RedBagManager::Yuan(int cash) { return fmt::format("{:.2f}", static_cast<float>(cash) / 100.0f); }

std::string RedBagManager::AddCash(int cash, int fontSize) {
  return fmt::format("{}<size={}>元</size>", Yuan(cash), fontSize - 7);
}

std::string RedBagManager::AddCash(TextEx& label, int cash) {
  label.style.richText = true;
  return AddCash(cash, label.style.fontSize);
}

std::optional<RedBagInfo> RedBagManager::GetBagInfo(const std::string& earnType) {
  const std::string stored = PrefsManager::GetString(StoreKey(earnType), "");
  if (stored.empty()) return std::nullopt;
  try {
    RedBagInfo bag = JsonExtensions::FromText<RedBagInfo>(stored);
    if (bag.earnID.empty()) return std::nullopt;
    return bag;
  } catch (const JsonError& error) {
    LogWarning("the stored {} cash bag cannot be read: {}", earnType, error.what());
    return std::nullopt;
  }
}

void RedBagManager::AddBagInfo(const RedBagInfo& info) {
  PrefsManager::SetString(StoreKey(info.earnType), JsonExtensions::ToText(info));
}

void RedBagManager::RemoveBagInfo(const std::string& earnType) {
  PrefsManager::DeleteKey(StoreKey(earnType));
  if (earnType == kLevel) PlayerData::Instance().ClearLevelRedInfo();
  OnRedGet().Raise();
}

Task<std::optional<RedPlayerInfo>> RedBagManager::UpdateRedUserInfo(bool tipConfirm) {
  if (!IsOpen()) co_return std::nullopt;
  const CommonUtils::Reply reply =
      co_await CommonUtils::CheckRequest(WithUid<Requets::GetRedInfo>(), false, tipConfirm, false);
  // A reply without a readable account keeps the one known before.
  if (std::optional<RedPlayerInfo> fetched = ReadData<RedPlayerInfo>(DataOf(reply), "cash account")) {
    SortByAmount(fetched->grades);
    RedInfo() = std::move(fetched);
    OnRedInfo().Raise();
  }
  co_return RedInfo();
}

void RedBagManager::CheckRedInfo(const HttpContext& resp, const Json& custom) {
  if (resp.code != ResponseCode::OK || !resp.response) return;
  const Json* data = DataOf(resp.response);
  if (!data) return;
  const auto found = data->find("cashBag");
  if (found == data->end() || !found->is_object()) return;
  std::optional<RedBagInfo> bag = ReadData<RedBagInfo>(&*found, "rank-up cash bag");
  if (!bag) return;
  bag->custom = custom.is_null() ? nullptr : std::make_shared<Json>(custom);
  tempRedInfos().push_back(std::move(*bag));
}

Task<> RedBagManager::CheckOpenRedbag() {
  if (tempRedInfos().empty()) co_return;
  RedBagInfo bag = std::move(tempRedInfos().front());
  tempRedInfos().pop_front();
  co_await OnGetRedBag(std::move(bag), false, false);
}

Task<> RedBagManager::OnGetRedBag(RedBagInfo bagInfo, bool save, bool autoOpen) {
  if (bagInfo.earnID.empty()) co_return;
  if (GetBagInfo(bagInfo.earnType)) {
    LogWarning("a {} cash bag is already waiting; the new one is passed over", bagInfo.earnType);
    co_return;
  }
  if (save) {
    AddBagInfo(bagInfo);
    OnRedGet().Raise();
  }
  while (RedBagOpenPanel::isShowing()) co_await Delay(kPanelPoll);
  TrackUtil::Track("show_money", {{"kind", bagInfo.earnType}});
  RedBagOpenPanel::autoOpen() = autoOpen;
  SoundEffectManager::instance().PlaySoundEffect("showmoney", 1, false);
  RedBagOpenPanel::Show(std::move(bagInfo));
}

Task<std::optional<RedOpenInfo>> RedBagManager::OpenRedbag(std::shared_ptr<RedBagInfo> redBagInfo) {
  if (!redBagInfo) co_return std::nullopt;
  // A copy, since the shared bag may change while the request is out.
  const RedBagInfo bag = *redBagInfo;  // NOLINT(performance-unnecessary-copy-initialization)
  auto request = WithUid<Requets::RedOpen>();
  request.bagKey = bag.earnID;
  request.bagType = bag.earnType;
  request.openType = bag.openType;
  const CommonUtils::Reply reply = co_await CommonUtils::CheckRequest(std::move(request), false, false, true);
  std::optional<RedOpenInfo> opened = ReadData<RedOpenInfo>(DataOf(reply), "cash bag opening");
  if (!opened) {
    // The bag may have opened on the server after all, its reply lost: the balance is read again.
    if (reply || InitMark::Instance().hasNetwork) co_await UpdateRedUserInfo(false);
    co_return std::nullopt;
  }
  opened->bagType = bag.earnType;
  if (std::optional<RedPlayerInfo>& info = RedInfo()) {
    info->cash = opened->total;
    info->cashHistory = opened->historyTotal;
  }
  redBagInfo->earnID.clear();
  TrackUtil::Track("get_money",
                   {{"kind", bag.earnType}, {"amount", opened->money}, {"openType", bag.openType}});
  RemoveBagInfo(bag.earnType);
  // A made-up account would hide the grades and keep the home screen from ever fetching the real one.
  if (!RedInfo()) co_await UpdateRedUserInfo(false);
  OnRedOpen().Raise(*opened);
  OnRedInfo().Raise();
  co_return opened;
}

Task<bool> RedBagManager::RedCash(RedGradeInfo grade) {
  if (!grade.enable) {
    Toast(grade.tip);
    co_return false;
  }
  const std::optional<RedPlayerInfo>& info = RedInfo();
  const int balance = info ? info->cash : 0;
  if (balance < grade.cash) {
    Toast(kLowBalance);
    co_return false;
  }
  if (!InitMark::Instance().hasNetwork) {
    Toast(kCannotConnect);
    co_return false;
  }
  if (!info || !info->hasWxAuth) co_return co_await AppLoginManager::WechatLogin();
  const InitMark& mark = InitMark::Instance();
  const ChannelData* channel = mark.channelConfig();
  auto request = WithUid<Requets::RedCashing>();
  request.gameId = mark.gameId();
  request.userId = mark.userId;
  request.channel = channel ? channel->channel : mark.channel;
  request.cid = grade.cid;
  // A withdrawal is never sent again blind: its reply may have been lost after the order was made. Before
  // the player is asked to retry, the balance is read again, and one already short by the grade means the
  // order stands.
  bool accepted = false;
  while (true) {
    const std::optional<std::string> failure = co_await SendWithdrawal(request);
    if (!failure) {
      accepted = true;
      break;
    }
    // The account held is the one the update just read.
    if (InitMark::Instance().hasNetwork && co_await UpdateRedUserInfo(false) && info &&
        info->cash <= balance - grade.cash) {
      accepted = true;
      break;
    }
    const CommonConfirmState answer = co_await CommonConfirm::ShowConfirmAsync(
        {.tip = *failure, .textBtnConfirm = "重 试", .textBtnCancel = "放 弃", .hideOnOk = true});
    if (answer != CommonConfirmState::confirm) break;
  }
  TrackUtil::Track("get_pay", {{"amount", grade.cash}});
  if (!accepted) {
    Toast(kCashFailed);
    co_return false;
  }
  Toast(kCashAccepted);
  co_await UpdateRedUserInfo(false);
  co_return true;
}

Task<std::optional<RedOrderInfos>> RedBagManager::GetRedOrders() {
  if (!InitMark::Instance().hasNetwork) co_return std::nullopt;
  const CommonUtils::Reply reply =
      co_await CommonUtils::CheckRequest(WithUid<Requets::RedOrders>(), true, true, false);
  if (!reply) co_return std::nullopt;
  const Json* data = DataOf(reply);
  if (!data) co_return RedOrderInfos{};
  co_return ReadData<RedOrderInfos>(data, "withdrawal orders");
}

}  // namespace game
