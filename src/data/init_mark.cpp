/*
 * Derives answers from the run's flags, the stored preferences and the channel records. Nothing is
 * cached here, so a changed channel or stored version counts from the next call. The channel
 * questions go through channelConfig, and a channel without a record answers no to them or gives
 * an empty game id.
 */
#include "data/init_mark.h"

#include <algorithm>
#include <charconv>

#include "data/channel_data.h"
#include "data/player_data.h"
#include "engine/core/log.h"
#include "engine/core/singleton.h"
#include "framework/prefs/prefs_manager.h"

namespace game {

InitMark& InitMark::Instance() { return engine::Singleton<InitMark>(); }

std::optional<int64_t> InitMark::VersionNumber(std::string_view version) {
  std::string digits(version);
  std::erase(digits, '.');
  // Checked before parsing because from_chars would take a leading minus sign.
  if (digits.empty() || !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  int64_t number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // A number too large for int64_t ends here and gives none.
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return number;
}

const ChannelData* InitMark::channelConfig() const { return ChannelData::GetChannel(channel); }

std::string InitMark::assetVersion() const {
  const std::string stored = PrefsManager::GetString("assetVersion");
  if (stored.empty()) return version;
  const auto built = VersionNumber(version);
  const auto installed = VersionNumber(stored);
  if (!built || !installed) {
    engine::LogError("The content version {} cannot be compared with {}", stored, version);
    return version;
  }
  // The stored version must be strictly newer: with "2.2.0" built (220), a stored "2.1.10" (2110)
  // wins, while an equal one gives the built version.
  return *built < *installed ? stored : version;
}

std::string InitMark::gameId() const {
  if (isAndroid) {
    const ChannelData* record = channelConfig();
    return record ? record->gameid : std::string();
  }
  return isDebug ? "vantorix2-app-test" : "vantorix2-app";
}

bool InitMark::isAdPlatformAds() const {
  const ChannelData* record = channelConfig();
  return record && record->adType == -1;
}

bool InitMark::wechatisOK() const {
  const ChannelData* record = channelConfig();
  return record && record->plugin && std::ranges::count(*record->plugin, "wechat") > 0;
}

bool InitMark::wechatIsAuth() const { return PlayerData::Instance().isAuth; }

bool InitMark::wechatAvailable() const { return !wechatIsAuth() && wechatisOK(); }

}  // namespace game
