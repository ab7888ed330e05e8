/*
 * Keeps the last fetched record of the online-time bags in one shared state and tells listeners
 * when it changes. An update asks the server, passes the reply's data through Read, and replaces
 * the record before raising the signal, so a listener that looks at the record finds the new one.
 * Clearing follows the same order.
 */
#include "cash_bag/online/online_red_bag.h"

#include <nlohmann/json.hpp>

#include "data/init_mark.h"
#include "data/player_data.h"
#include "engine/core/log.h"
#include "framework/json/json_extensions.h"
#include "net/requests/cash_bags.h"

namespace game {
namespace {

struct State {
  std::optional<OnlineRedBagInfo> info;
  Signal<> onChange;
};

State& state() { return Singleton<State>(); }

}  // namespace

std::optional<OnlineRedBagInfo>& OnlineRedBag::onlineRedBagInfo() { return state().info; }
Signal<>& OnlineRedBag::OnOnlineRedInfo() { return state().onChange; }

std::optional<OnlineRedBagInfo> OnlineRedBag::Read(const Json& data) {
  if (!data.is_object()) return std::nullopt;
  try {
    auto info = JsonExtensions::FromJson<OnlineRedBagInfo>(data);
    // A bag with an empty earnID is dropped while LeftCount and leftTime stay, so the icon can
    // still count down.
    if (info.cashBag && info.cashBag->earnID.empty()) info.cashBag.reset();
    return info;
  } catch (const JsonError& error) {
    LogWarning("the online cash bag reply does not fit: {}", error.what());
    return std::nullopt;
  }
}

Task<> OnlineRedBag::UpdateOnlineRedBagInfo() {
  // Offline, nothing is sent or raised, and a record cleared just before stays empty.
  if (!InitMark::Instance().hasNetwork) co_return;
  Requets::MultiRedInfo ask;
  ask.uid = PlayerData::Instance().uid;
  const auto sent = ask.Send();
  if (!sent) co_return;
  const auto reply = co_await sent->WaitForResponseAsync();
  // An error, or a reply without data, would otherwise hide a bag that is still there.
  if (reply->code != ResponseCode::OK || !reply->response) co_return;
  const auto data = reply->response->find("data");
  if (data == reply->response->end()) co_return;
  std::optional<OnlineRedBagInfo> info = Read(*data);
  if (!info) co_return;
  onlineRedBagInfo() = std::move(info);
  OnOnlineRedInfo().Raise();
}

void OnlineRedBag::ClearRedBagInfo() {
  onlineRedBagInfo().reset();
  OnOnlineRedInfo().Raise();
}

}  // namespace game
