#pragma once

#include <functional>

#include "framework/common.h"

namespace game {

// Whether the game server can be reached: a handshake every 30 s while it answers and every 5 s while it does
// not. Keeps InitMark::hasNetwork and the server time, and raises OnNetworkChanged: false after every failed
// handshake, true only on coming online.
class NetworkManager {
 public:
  // The login, which lives above this layer; the app sets it. `forceUpdate` is true for a player with no id
  // yet.
  using Login = std::function<Task<>(bool forceUpdate)>;
  static void SetLogin(Login login, std::function<bool()> hasUserId);

  // The first handshake goes out on the next frame.
  static void Start();
  // The pacing, every frame from the early update list.
  static void Update();
  // One handshake now, unless one is in flight or the ping has not started.
  static void Check();
  // Hears OnNetworkChanged after the start-up: logs in again on coming online.
  static Task<> OnReconnect(bool success);

 private:
  static Task<> Handshake();
};

}  // namespace game
