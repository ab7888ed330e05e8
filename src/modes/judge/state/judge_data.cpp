#include "modes/judge/state/judge_data.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <set>

#include "config/config_mgr.h"
#include "data/init_mark.h"
#include "data/player_data.h"
#include "data/progress/progress_support.h"
#include "data/sync_local.h"
#include "engine/core/log.h"
#include "engine/core/utf.h"
#include "engine/engine.h"
#include "framework/events/game_global.h"
#include "framework/json/json_extensions.h"
#include "framework/time/time_util.h"
#include "framework/util/common_utils.h"
#include "net/http_context.h"
#include "net/login/app_login_manager.h"
#include "net/requests/modes.h"
#include "platform_bridge/analytics/track_util.h"

namespace game {
namespace {

// Offline games guess ids below this; the table leaves gaps, so a game may take several guesses per question.
constexpr int kOfflineIds = 700;
constexpr int kOfflineDraws = 151;

Preferences& Prefs() { return Engine::Instance().preferences(); }

void Announce(const JudgeEvent& event) { Events().FireEvent(JudgeData::kGameStartedEvent, event); }

void AnnounceFailure(int error) { Announce({.success = false, .error = error}); }

// The failure of a start or finish, as the event says it.
// A refusal carries the server's own words, for the play panel to show.
void AnnounceFailedReply(const HttpContext* context) {
  if (!context || context->code == ResponseCode::TIMEOUT) {
    AnnounceFailure(JudgeEvent::kNoConnection);
    return;
  }
  Announce({.success = false, .error = JudgeEvent::kRefused, .msg = context->error});
}

// A reply's "data", whatever it holds; null when it has none.
const Json* DataOf(const HttpContext& context) {
  if (!context.response || !context.response->is_object()) return nullptr;
  const auto found = context.response->find("data");
  return found != context.response->end() && !found->is_null() ? &*found : nullptr;
}

// Up to a game's worth of distinct rows, guessed by id; fewer when the table is too thin.
std::vector<ConfJudge> DrawOffline() {
  const auto& table = *ConfigMgr::Instance().confJudge.Value;
  Random& random = Engine::Instance().random();
  std::vector<ConfJudge> drawn;
  for (int draw = 0; draw < kOfflineDraws && std::ssize(drawn) < JudgeData::kQuestionCount; ++draw) {
    const int id = static_cast<int>(std::floor(random.Real() * kOfflineIds));
    const auto row = table.find(std::to_string(id));
    if (row == table.end()) continue;
    if (std::ranges::any_of(drawn, [&](const ConfJudge& taken) { return taken.id == row->second.id; }))
      continue;
    drawn.push_back(row->second);
  }
  return drawn;
}

// Four characters with the disputed one among them, and no id twice: what the play screen can show.
bool PlayableGame(const std::vector<ConfJudge>& questions) {
  if (std::ssize(questions) != JudgeData::kQuestionCount) return false;
  std::set<int> ids;
  return std::ranges::all_of(questions, [&](const ConfJudge& question) {
    const bool fourCharacters =
        engine::IsValidUtf8(question.idiom) && engine::ToUtf32(question.idiom).size() == 4;
    return fourCharacters && question.idx >= 1 && question.idx <= 4 && ids.insert(question.id).second;
  });
}

void TrackStart() { TrackUtil::Track("judge", {{"step", "start"}}); }

}  // namespace

JudgeData& JudgeData::Ins() { return Singleton<JudgeData>(); }

void JudgeData::DescribeJson(JsonFields& json) {
  JSON_FIELDS(json, RemainChances, StartTime, LastTime, CurrentQuestions, AnswerErrorIdxs, LocalPassedCount,
              IsAnswerWrong, CorrectCnt);
}

void JudgeData::saveJudgeState() const {
  Prefs().SetString(kStateKey, JsonExtensions::ToText(*this));
  if (!InitMark::Instance().hasNetwork) SyncLocal::SetDataChanged(true);
}

// A stored state that cannot be read is dropped whole, so that half of it never mixes with what is here.
void JudgeData::loadJudgeState() {
  const std::string stored = Prefs().GetString(kStateKey, "{}");
  LogInfo("loadJudgeState:{}", stored);
  if (stored.empty()) return;
  const Json before = JsonExtensions::ToJson(*this);
  try {
    JsonExtensions::Populate(*JsonExtensions::Parse(stored), *this);
    const bool running = StartTime != 0;
    if (CorrectCnt < 0 || CorrectCnt > kQuestionCount || RemainChances < 0 || LocalPassedCount < 0 ||
        (running && !(CurrentQuestions && PlayableGame(*CurrentQuestions))))
      throw JsonError("its counts or its running game are out of range");
  } catch (const JsonError& error) {
    LogError("The stored judge state cannot be read, so it counts as none: {}", error.what());
    JsonExtensions::Populate(before, *this);
  }
  updateChances();
}

void JudgeData::updateChances() {
  if (LastTime < TimeUtil::ServerTime() && !TimeUtil::IsToday(LastTime)) RemainChances = kDailyChances;
}

void JudgeData::parseData(const std::optional<JudgeInitData>& data) {
  LastTime = 0;
  RemainChances = 0;
  if (!data) return;
  RemainChances = data->remainCount;
  LastTime = data->typoLastAt;
  DayStartTime = data->judgeStart;
  DayEndTime = data->judgeEnd;
  if (data->judgeRewardCnt != 0) BaseRewardCount = data->judgeRewardCnt;
  // Counting on from the paid wins, the device's count tells the server which wins are unpaid whichever
  // record it read last. Wins beyond them are kept, as their push is still due; those of an account just
  // left are not this one's.
  const std::optional<int>& paid = data->localPassedCount;
  if (!paid || AppLoginManager::MustPullFirst()) {
    LocalPassedCount = paid.value_or(0);
  } else {
    LocalPassedCount = std::max(LocalPassedCount, *paid);
  }
  saveJudgeState();
}

int JudgeData::GetLeftAdTime() const {
  const std::string initial = std::to_string(ConfigMgr::Instance().GetOnlineConf().maxActivityTimesByAd);
  const std::string text = CommonUtils::GetDailyPrefs(kLeftAdTimesKey, initial);
  try {
    return std::stoi(text);
  } catch (const std::exception&) {
    LogError("The day's video plays of the judge quiz read {}; none are left", text);
    return 0;
  }
}

void JudgeData::SubLeftAdTime() {
  CommonUtils::SetDailyPrefs(kLeftAdTimesKey, std::to_string(GetLeftAdTime() - 1));
}

void JudgeData::recordErrorIdx(int idx) {
  if (!AnswerErrorIdxs) AnswerErrorIdxs.emplace();
  if (!AnswerErrorIdxs->empty() && AnswerErrorIdxs->back() == idx) return;
  AnswerErrorIdxs->push_back(idx);
}

void JudgeData::clearErrorIdx() { AnswerErrorIdxs.emplace(); }

// Offline, the questions are drawn before anything changes: a table too thin for a game costs no chance and
// leaves the start button working.
Task<bool> JudgeData::startGame() {
  if (!InitMark::Instance().hasNetwork) {
    if (RemainChances <= 0) {
      LogError("An offline judge start without a chance left");
      co_return false;
    }
    std::vector<ConfJudge> drawn = DrawOffline();
    if (std::ssize(drawn) < kQuestionCount) {
      LogError("Only {} judge questions could be drawn offline", drawn.size());
      AnnounceFailure(JudgeEvent::kBadQuestions);
      co_return false;
    }
    clearErrorIdx();
    CorrectCnt = 0;
    IsAnswerWrong = false;
    --RemainChances;
    StartTime = LastTime = TimeUtil::ServerTime();
    CurrentQuestions = drawn;
    saveJudgeState();
    Announce({.success = true, .ques = std::move(drawn)});
    TrackStart();
    co_return true;
  }
  clearErrorIdx();
  CorrectCnt = 0;
  Requets::JudgeStart request;
  request.uid = PlayerData::Instance().GetUidStr();
  const auto context = co_await progress::Exchange(request);
  if (!context || context->code != ResponseCode::OK) {
    AnnounceFailedReply(context.get());
    co_return false;
  }
  const Json* data = DataOf(*context);
  if (!data) co_return false;
  JudgeStartData start;
  try {
    start = JsonExtensions::FromJson<JudgeStartData>(*data);
  } catch (const JsonError& error) {
    LogError("The judge start reply cannot be read: {}", error.what());
    AnnounceFailure(JudgeEvent::kBadQuestions);
    co_return false;
  }
  TrackStart();
  if (!start.conf || !PlayableGame(*start.conf)) {
    LogError("The judge start reply holds {} questions, or one that cannot be played",
             start.conf ? start.conf->size() : 0);
    AnnounceFailure(JudgeEvent::kBadQuestions);
    co_return false;
  }
  IsAnswerWrong = false;
  RemainChances = std::max(0, start.remainCount);
  StartTime = LastTime = TimeUtil::ServerTime();
  CurrentQuestions = start.conf;
  saveJudgeState();
  Announce({.success = true, .ques = *start.conf});
  co_return true;
}

// The server pays from the push whatever its end did not, so a win that may be unpaid makes the push due.
void JudgeData::CountWin(bool maybeUnpaid) {
  ++LocalPassedCount;
  saveJudgeState();
  if (maybeUnpaid) SyncLocal::SetDataChanged(true);
}

Task<int> JudgeData::finishGame(bool success, int duration) {
  int chipId = -1;
  StartTime = 0;
  LastTime = TimeUtil::ServerTime();
  saveJudgeState();
  const std::string wrongIds =
      fmt::format("{}", fmt::join(AnswerErrorIdxs.value_or(std::vector<int>()), ","));
  if (success) TrackUtil::Track("judge", {{"step", "finish"}, {"duration", duration}});
  if (!InitMark::Instance().hasNetwork) {
    if (success) CountWin(true);
    co_return chipId;
  }
  Requets::JudgeEnd request;
  request.uid = PlayerData::Instance().GetUidStr();
  request.success = success ? "true" : "false";
  request.wrongIds = wrongIds;
  const auto context = co_await progress::Exchange(request);
  if (!context || context->code != ResponseCode::OK) {
    // An end that got no answer may or may not have been paid.
    if (success && (!context || context->code == ResponseCode::TIMEOUT)) CountWin(true);
    AnnounceFailedReply(context.get());
    co_return chipId;
  }
  if (success) {
    if (const Json* data = progress::DataObject(*context))
      chipId = progress::IntMember(*data, "slotID", chipId);
    // An end pays a win with a story chip, unless none is left to draw; without one, it may not have paid it
    // at all: a game begun offline has no end on the server.
    CountWin(chipId <= 0);
  }
  co_return chipId;
}

}  // namespace game
