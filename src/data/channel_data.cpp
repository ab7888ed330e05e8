#include "data/channel_data.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "framework/common.h"
#include "framework/json/json_extensions.h"

namespace game {
namespace {

constexpr char kChannelsPath[] = "Assets/Res/Resources/Channels.json";

}  // namespace

ChannelRecords& ChannelRecords::Instance() { return Singleton<ChannelRecords>(); }

const std::string& ChannelData::APK_URL() { return ChannelRecords::Instance().apkUrl; }

// The records are built and checked with the content, so a malformed file is a fault of the build and throws.
void ChannelData::Init() {
  ChannelRecords& records = ChannelRecords::Instance();
  records.channelMap.clear();
  const std::optional<std::string> text = Resources::Instance().Read(kChannelsPath);
  records.config = text ? JsonExtensions::FromText<ChannelAsset>(*text) : ChannelAsset();
  if (!text) LogError("The channel records are missing");
  LogInfo("ChannelData init:{}", records.config.channels.size());
}

const ChannelData* ChannelData::GetChannel(std::string_view channel) {
  const auto& channels = ChannelRecords::Instance().config.channels;
  const auto found = std::ranges::find(channels, channel, &ChannelData::channel);
  return found == channels.end() ? nullptr : &*found;
}

}  // namespace game
