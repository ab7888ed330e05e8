/*
 * Keeps the challenge record in memory and in the preferences, and reports its steps to the
 * server. Construction loads the stored record; SyncFromRemote replaces it with the server's reply
 * once Playable has accepted that reply. Complete and TakeReward change the record first, then
 * save it, then send a report whose failure is only logged. The day and hour checks go by server
 * time.
 */
#include "modes/challenge/state/challenge_data.h"

#include <nlohmann/json.hpp>

#include "config/tables/conf_first_check.h"
#include "data/player_data.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "framework/json/json_extensions.h"
#include "framework/time/time_util.h"
#include "net/http_context.h"
#include "net/requests/modes.h"
#include "platform_bridge/analytics/track_util.h"
#include "rewards/collection/chips/chip_data.h"

namespace game {
namespace {

Preferences& Prefs() { return Engine::Instance().preferences(); }

void LogFailure(const HttpContext& context, std::string_view what) {
  if (context.code == ResponseCode::TIMEOUT) {
    LogWarning("send {} request network error", what);
  } else {
    LogWarning("send {} request failed: {}", what, context.code);
  }
}

// The result points into the context's response, so it must not outlive the reply.
const Json* DataOf(const HttpContext& context) {
  if (!context.response || !context.response->is_object()) return nullptr;
  const auto found = context.response->find("data");
  return found != context.response->end() && found->is_object() ? &*found : nullptr;
}

// A start that leaves no board, or one the board cannot hold, is no start: the stored record stays.
std::optional<ChallengeData::ChallengeInfo> Playable(const ChallengeData::ChallengeInfo& current,
                                                     const Json& data) {
  // Works on a copy: fields missing from the reply keep their current values, and a rejected reply
  // leaves the caller's record untouched. The copy still shares the board through its shared_ptr,
  // hence the reset below.
  ChallengeData::ChallengeInfo next = current;
  // A new board replaces the old one whole, which the stored record may still share.
  if (data.contains("conf")) next.config = nullptr;
  try {
    JsonExtensions::Populate(data, next);
  } catch (const JsonError& error) {
    LogError("The challenge start reply cannot be read: {}", error.what());
    return std::nullopt;
  }
  // A reply without "conf" keeps the board already held; with neither there is nothing to play.
  if (!next.config) {
    LogError("The challenge start reply holds no board");
    return std::nullopt;
  }
  if (const auto problem = ConfFirstLayoutProblem(*next.config)) {
    LogError("The challenge board cannot be played: {}", *problem);
    return std::nullopt;
  }
  return next;
}

// Sent with a callback rather than a task: the report must go out even when nobody stays to wait.
void Report(const Requets::Base& request, std::string what) {
  // The callback may run after this function has returned, so it owns its text.
  request.Send([what = std::move(what)](HttpContext& context) {
    if (context.code != ResponseCode::OK) LogFailure(context, what);
  });
}

// The solve and the claim name the task and the solve's time alike.
template <class R>
void ReportRun(const ChallengeData::ChallengeInfo& info, std::string what) {
  // R needs the fields uid, tid and ft. The values are read from info now, so the record must be
  // up to date before the call.
  R request;
  request.uid = PlayerData::Instance().GetUidStr();
  request.tid = info.id;
  request.ft = info.finishTime;
  Report(request, std::move(what));
}

}  // namespace

void ChallengeData::ChallengeInfo::DescribeJson(JsonFields& json) {
  json.Field("conf", config)
      .Field("startT", startTime)
      .Field("finishT", finishTime)
      .Field("rewardId", rewardId)
      .Field("taskId", id);
}

ChallengeData& ChallengeData::Instance() { return Singleton<ChallengeData>(); }

ChallengeData::ChallengeData() { ReadFromLocal(); }

// A missing or unreadable record ends as the default one, with no board and all times 0.
void ChallengeData::ReadFromLocal() {
  const std::string stored = Prefs().GetString(kPrefKey);
  info.Init();
  if (stored.empty()) return;
  try {
    JsonExtensions::Populate(*JsonExtensions::Parse(stored), info);
  } catch (const JsonError& error) {
    LogError("The stored challenge cannot be read: {}", error.what());
    // Populate may have filled some fields before it threw, so the record is reset once more.
    info.Init();
  }
}

void ChallengeData::SaveToLocal() const { Prefs().SetString(kPrefKey, JsonExtensions::ToText(info)); }

bool ChallengeData::HasStarted() const {
  // A record from an earlier day counts as not started though it stays stored; a start time of 0
  // means there was none.
  return info.startTime > 0 && TimeUtil::IsSameDay(info.startTime, TimeUtil::ServerTime());
}

// A finish left over from an earlier run lies before the new start and does not count: start 1000
// with finish 900 is unfinished, and so is finish 1000.
bool ChallengeData::HasFinished() const { return HasStarted() && info.finishTime > info.startTime; }

bool ChallengeData::IsOpenTime() const {
  const int hour = TimeUtil::ToDateTime(TimeUtil::ServerTime()).hour();
  // The start hour is included and the end hour is not: 6 and 24 admit 6:00 through 23:59. The
  // start must lie below the end, as the range cannot cross midnight. The isOpen switch is not
  // consulted here.
  return hour >= config.startHour && hour < config.endHour;
}

std::vector<std::string> ChallengeData::GetIdioms() const {
  return info.config ? info.config->idiom : std::vector<std::string>();
}

void ChallengeData::ConfigOpenHour(int start, int end) {
  config.startHour = start;
  config.endHour = end;
}

Task<bool> ChallengeData::Start() { return SyncFromRemote(); }

Task<bool> ChallengeData::SyncFromRemote() {
  Requets::StartChallenge request;
  request.uid = PlayerData::Instance().GetUidStr();
  const auto sent = request.Send();
  if (!sent) co_return false;
  const auto reply = co_await sent->WaitForResponseAsync();
  if (reply->code != ResponseCode::OK) {
    LogFailure(*reply, "start challenge");
    co_return false;
  }
  LogInfo("send start challenge request succeed");
  const Json* data = DataOf(*reply);
  if (!data) co_return false;
  auto next = Playable(info, *data);
  if (!next) co_return false;
  // Replaced in one step after all checks, so every failure above leaves memory and the
  // preferences as they were.
  info = std::move(*next);
  ChipData::Instance().LoadFromChallengeData(*data);
  SaveToLocal();
  TrackUtil::Track("challenge", {{"step", "start"}, {"chall_time", info.startTime}});
  co_return true;
}

void ChallengeData::Complete() {
  // Set first, because the duration, the saved record and the report all read it.
  info.finishTime = TimeUtil::ServerTime();
  TrackUtil::Track(
      "challenge",
      {{"step", "finsih"}, {"chall_time", info.finishTime}, {"duration", info.finishTime - info.startTime}});
  const int64_t duration = GetDuration();
  // Both ends count: with the default limit of 60, a solve in 1 or 60 seconds earns the reward,
  // while 0 or 61 stores 0.
  info.rewardId = duration >= 1 && duration <= config.rewardDuration ? info.id : 0;
  SaveToLocal();
  SendComplete();
}

void ChallengeData::TakeReward() {
  TrackUtil::Track("challenge", {{"step", "reward"},
                                 {"chall_time", TimeUtil::ServerTime()},
                                 {"flower", PlayerData::Instance().flower}});
  // Cleared and saved before the report goes out, so a restart does not find the reward waiting
  // again. The report names the task by info.id, which stays.
  info.rewardId = 0;
  SaveToLocal();
  SendTakeReward();
}

void ChallengeData::SendComplete() const { ReportRun<Requets::FinishChallenge>(info, "finish challenge"); }

void ChallengeData::SendTakeReward() const { ReportRun<Requets::RewardChallenge>(info, "challenge reward"); }

}  // namespace game
