/*
 * Keeps a handshake with the server going from the frame loop and spreads its outcome. Start hooks
 * Update into the early update list; Update adds up real time and calls Check once an interval has
 * passed, and Check starts Handshake unless one is in flight. Handshake picks the next interval
 * from the outcome, updates InitMark and raises OnNetworkChanged. These static methods share one
 * NetworkState, so SetLogin has to run before OnReconnect can log in.
 */
#include "net/network_manager.h"

#include <nlohmann/json.hpp>

#include "data/init_mark.h"
#include "engine/core/log.h"
#include "engine/core/scoped_flag.h"
#include "engine/core/time.h"
#include "framework/dispatch/updater.h"
#include "framework/events/game_global.h"
#include "framework/time/time_util.h"
#include "net/requests/login.h"

namespace game {
namespace {

constexpr int kOnlineInterval = 30;
constexpr int kOfflineInterval = 5;
// Above the first interval, so that the first handshake goes out at once.
constexpr double kStartTime = 6;

struct NetworkState {
  int interval = kOfflineInterval;
  double totalTime = 0;
  bool isStarted = false;
  bool sending = false;
  NetworkManager::Login login;
  std::function<bool()> hasUserId;
};

NetworkState& State() { return Singleton<NetworkState>(); }

// A "time" that is no whole number is passed over; the pacing goes on either way.
void TakeServerTime(const Json& reply) {
  const auto time = reply.find("time");
  if (time == reply.end()) return;
  if (time->is_number_integer()) return TimeUtil::SetServerTime(time->get<int64_t>());
  LogWarning("handshake: the server time is no whole number: {}", time->dump());
}

}  // namespace

void NetworkManager::SetLogin(Login login, std::function<bool()> hasUserId) {
  State().login = std::move(login);
  State().hasUserId = std::move(hasUserId);
}

void NetworkManager::Start() {
  NetworkState& state = State();
  state.totalTime = kStartTime;
  // A second call sets the clock again but does not hook Update twice, which would count each
  // frame's time double.
  if (std::exchange(state.isStarted, true)) return;
  Updater::Instance().OnPreUpdate.Add(&NetworkManager::Update);
}

void NetworkManager::Update() {
  NetworkState& state = State();
  state.totalTime += Time::Instance().realDelta();
  if (state.totalTime <= state.interval) return;
  // Subtracting keeps the overshoot, so late frames do not stretch the pacing: 5.02 s against 5 s
  // leaves 0.02 s.
  state.totalTime -= state.interval;
  Check();
}

void NetworkManager::Check() {
  if (State().sending || !State().isStarted) return;
  Handshake();
}

Task<> NetworkManager::Handshake() {
  NetworkState& state = State();
  const ScopedFlag sending(state.sending);
  const std::shared_ptr<HttpContext> sent = Requets::Ping().Send();
  const std::shared_ptr<HttpContext> reply = sent ? co_await sent->WaitForResponseAsync() : nullptr;
  InitMark& mark = InitMark::Instance();
  if (!reply || reply->code != ResponseCode::OK) {
    state.interval = kOfflineInterval;
    mark.hasNetwork = false;
    // Cleared before the event, so that a listener calling Check is not turned away.
    state.sending = false;
    co_return Events().OnNetworkChanged.Raise(false);
  }
  state.interval = kOnlineInterval;
  TakeServerTime(*reply->response);
  state.sending = false;
  // hasNetwork still holds the previous outcome here, so a server that keeps answering raises no
  // event.
  if (mark.hasNetwork) co_return;
  mark.syncLocal = mark.hasNetwork = true;
  Events().OnNetworkChanged.Raise(true);
}

Task<> NetworkManager::OnReconnect(bool success) {
  const NetworkState& state = State();
  if (!success || !state.login) co_return;
  // Without a hasUserId callback the flag is false; with one, it is true while the callback finds
  // no id.
  co_await state.login(state.hasUserId && !state.hasUserId());
}

}  // namespace game
