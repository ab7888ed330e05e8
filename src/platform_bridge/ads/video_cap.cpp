#include <nlohmann/json.hpp>

#include <charconv>

#include "config/config_mgr.h"
#include "data/player_data.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "framework/time/time_util.h"
#include "net/requests/cash_bags.h"
#include "platform_bridge/ads/video_manager.h"
#include "platform_bridge/ads/video_state.h"

namespace game {
namespace {

struct CapRecord {
  int count = 0;
  int64_t time = 0;
};

template <class T>
std::optional<T> Whole(std::string_view text) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// "count_time". One that cannot be read counts as no record at all.
std::optional<CapRecord> ReadCap() {
  const std::string text = Engine::Instance().preferences().GetString(VideoManager::kCapKey);
  if (text.empty()) return std::nullopt;
  const size_t split = text.find('_');
  if (split == std::string::npos) return std::nullopt;
  const auto count = Whole<int>(std::string_view(text).substr(0, split));
  const auto time = Whole<int64_t>(std::string_view(text).substr(split + 1));
  if (!count || !time || *count < 0) {
    LogWarning("the day's video count is unreadable: {}", text);
    return std::nullopt;
  }
  return CapRecord{*count, *time};
}

int TodaysCount() {
  const auto record = ReadCap();
  return record && TimeUtil::IsToday(record->time) ? record->count : 0;
}

}  // namespace

// With no record yet a video is allowed whatever the limit; an earlier day's record counts as none, so a
// limit of 0 turns videos off from the next day on.
bool VideoManager::HasRewardTimes() {
  if (!ReadCap()) return true;
  return TodaysCount() < ConfigMgr::Instance().GetOnlineConf().GetRewardAdLimit();
}

void VideoManager::RecordRewardAdPlayTimes() {
  const std::string record = std::to_string(TodaysCount() + 1) + "_" + std::to_string(TimeUtil::ServerTime());
  Engine::Instance().preferences().SetString(kCapKey, record);
}

Task<> VideoManager::RecordCount(std::string type) {
  Requets::AdCountReq count;
  count.uid = PlayerData::Instance().uid;
  count.seed = VideoState::Instance().seed;
  count.adType = std::move(type);
  const auto context = count.Send();
  if (!context) co_return;
  const auto reply = co_await context->WaitForResponseAsync();
  if (reply->code != ResponseCode::OK || !reply->response) co_return;
  const auto data = reply->response->find("data");
  if (data == reply->response->end() || !data->is_object()) co_return;
  const auto seed = data->find("seed");
  if (seed == data->end() || !seed->is_string()) co_return;
  VideoState::Instance().seed = seed->get<std::string>();
  // The seed itself is the server's secret for the next count, so it stays out of the log.
  LogInfo("video new seed received");
}

}  // namespace game
