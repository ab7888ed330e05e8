#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/json/json_codecs.h"

namespace game {

// One channel the app is published under: its ad placements, analytics key, WeChat id and game id.
class ChannelData {
 public:
  std::string channel;
  std::string applicationId;  // With `market`, for sending the player to update.
  std::string app_name;
  std::string umid;    // The analytics key.
  std::string market;  // Empty: an update downloads the channel's package instead.
  int adType = 0;      // -1 shows ads through the in-app SDK; otherwise the phone side does.
  std::string adid;
  std::string adRewardid;
  std::string adInterId;
  std::string adNativeId;  // Empty turns the native feed ad off.
  std::string wxid;
  std::string gameid;
  std::optional<std::vector<std::string>> plugin;  // "wechat" offers WeChat login and binding.

  void DescribeJson(JsonFields& json) {
    JSON_FIELDS(json, channel, applicationId, app_name, umid, market, adType, adid, adRewardid, adInterId,
                adNativeId, wxid, gameid, plugin);
  }

  // Where channel packages are downloaded from; the file name is appended.
  static const std::string& APK_URL();

  // Loads the records that ship with the program. Called once, early in the start.
  static void Init();
  // The first record of exactly that name, or none.
  static const ChannelData* GetChannel(std::string_view channel);
};

// The records as they ship, in the resource "Channels".
struct ChannelAsset {
  std::vector<ChannelData> channels;

  void DescribeJson(JsonFields& json) { JSON_FIELDS(json, channels); }
};

// What ChannelData keeps for the run.
struct ChannelRecords {
  static ChannelRecords& Instance();

  std::string apkUrl = "https://download.example.com/publish/";
  std::map<std::string, ChannelData> channelMap;
  ChannelAsset config;
};

}  // namespace game
