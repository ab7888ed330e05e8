#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/game_version.h"

namespace game {

class ChannelData;

// The run's identity and start-up flags. Written by the start-up, the phone bridge, the ping and the login;
// read everywhere. One per running engine, so a test can start the game afresh.
struct InitMark {
  bool isNativeApp = false;
  bool isAndroid = false;
  bool isDebug = false;
  bool isSDKInit = false;
  std::string platform = "undefined";
  int abType = 0;
  bool isNew = true;
  std::string brivexChannel;
  // The one online flag: the ping sets it, and whatever may talk to the server reads it first.
  bool hasNetwork = false;
  bool isSDKLogin = false;
  bool isRealName = false;
  bool syncLocal = false;
  std::string userId = "test";
  std::optional<std::string> userName;
  std::optional<std::string> userImg;
  // Sent as `ver` with every request.
  std::string version = kGameVersion;
  std::string channel = "pubtest";

  static InitMark& Instance();

  // Versions compare as the numbers their digits make with the dots taken out, so "2.1.10" (2110) is newer
  // than "2.2.0" (220). None for a text that is not digits and dots.
  static std::optional<int64_t> VersionNumber(std::string_view version);

  // Computed on every read.
  const ChannelData* channelConfig() const;
  std::string assetVersion() const;
  std::string gameId() const;
  bool isAdPlatformAds() const;
  bool wechatisOK() const;
  bool wechatIsAuth() const;
  bool wechatAvailable() const;
};

}  // namespace game
