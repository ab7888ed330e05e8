#include <nlohmann/json.hpp>

#include <algorithm>

#include "data/init_mark.h"
#include "data/player_data.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "framework/json/json_fields.h"
#include "framework/util/common_utils.h"
#include "framework/util/game_util.h"
#include "home/leaderboard/rank_item.h"
#include "home/leaderboard/rank_item_info.h"
#include "home/leaderboard/rank_panel.h"
#include "net/failure_text.h"
#include "net/requests/modes.h"
#include "ui_toolkit/buttons/content_switcher_ui.h"

// The boards' lists: asked for at most once a minute, kept in the player's temporary data, and made into
// rows.
namespace game {
namespace {

constexpr int kAnimatedRows = 10;
constexpr float kRowDelay = 0.03f;
constexpr float kBeforeRows = 0.1f;
constexpr int kOwnRow = 0;
constexpr int kWechatInvite = 1;
constexpr int kToastMs = 2000;

// Marks a board's request under way for as long as it lives, also when its task unwinds.
struct ScopedFlag {
  explicit ScopedFlag(bool& flag) : flag_(flag) { flag_ = true; }
  ~ScopedFlag() { flag_ = false; }
  ScopedFlag(const ScopedFlag&) = delete;
  ScopedFlag& operator=(const ScopedFlag&) = delete;
  bool& flag_;
};

const char* BoardName(DisplayType board) {
  switch (board) {
    case DisplayType::ComboRankType: return "combo";
    case DisplayType::WeekRankType: return "week";
    case DisplayType::WorldRankType: break;
  }
  return "world";
}

template <class Request>
Task<std::shared_ptr<HttpContext>> Ask() {
  Request request;
  request.uid = PlayerData::Instance().GetUidStr();
  const auto sent = request.Send();
  co_return sent ? co_await sent->WaitForResponseAsync() : nullptr;
}

Task<std::shared_ptr<HttpContext>> AskFor(DisplayType board) {
  switch (board) {
    case DisplayType::ComboRankType: co_return co_await Ask<Requets::GetComboRank>();
    case DisplayType::WeekRankType: co_return co_await Ask<Requets::GetWeekRank>();
    case DisplayType::WorldRankType: break;
  }
  co_return co_await Ask<Requets::GetWorldRank>();
}

}  // namespace

rank_rules::Rows* RankPanel::CachedOf(DisplayType board) {
  TempInfo& temp = PlayerData::Instance().temp;
  switch (board) {
    case DisplayType::ComboRankType: return &temp.comboItemInfos;
    case DisplayType::WeekRankType: return &temp.weekItemInfos;
    case DisplayType::WorldRankType: break;
  }
  return &temp.worldItemInfos;
}

rank_rules::CacheClock& RankPanel::ClockOf(DisplayType board) {
  switch (board) {
    case DisplayType::ComboRankType: return nextGetComboTime;
    case DisplayType::WeekRankType: return nextGetWeekTime;
    case DisplayType::WorldRankType: break;
  }
  return nextGetWorldTime;
}

bool& RankPanel::NeedAniOf(DisplayType board) {
  switch (board) {
    case DisplayType::ComboRankType: return needAniCombo;
    case DisplayType::WeekRankType: return needAniWeek;
    case DisplayType::WorldRankType: break;
  }
  return needAniWorld;
}

bool& RankPanel::PendingOf(DisplayType board) { return pending_.at(static_cast<size_t>(board)); }

Task<> RankPanel::GetData() {
  csMe->SetIdx(-1);
  if (!InitMark::Instance().hasNetwork) co_return;
  const DisplayType board = shown();
  co_await Fetch(board);
  if (shown() == board) RefreshMe();
}

// The request's minute starts when it is sent, whatever comes back. A board that is asked for already waits
// for that answer.
Task<> RankPanel::Fetch(DisplayType board) {
  rank_rules::CacheClock& clock = ClockOf(board);
  if (clock.held) {
    if (NeedAniOf(board)) Populate();
    co_return;
  }
  if (PendingOf(board)) co_return;
  clock.nextGet = Engine::Instance().time().real() + rank_rules::CacheClock::kKept;
  std::shared_ptr<HttpContext> reply;
  {
    const ScopedFlag waiting(PendingOf(board));
    reply = co_await AskFor(board);
  }
  std::string failure;
  if (!reply || reply->code == ResponseCode::TIMEOUT) {
    LogWarning("get {} rank request network error", BoardName(board));
    failure = kCannotConnectText;
  } else if (reply->code != ResponseCode::OK) {
    LogWarning("get {} rank request failed", BoardName(board));
    failure = FailureText(*reply);
  } else {
    LogInfo("get {} rank request succeed", BoardName(board));
    try {
      *CachedOf(board) = rank_rules::ReadRanks(*reply->response);
      clock.held = true;
    } catch (const JsonError& error) {
      LogWarning("the {} board came unreadable: {}", BoardName(board), error.what());
      failure = kCannotConnectText;
    }
  }
  if (shown() != board) co_return;
  // A list that did not come shows as an empty one, and says why, or an empty board would pass for the truth.
  Populate();
  if (!failure.empty()) CommonUtils::ShowToast(failure, kToastMs);
}

void RankPanel::Populate() {
  Node& parent = GetCurContent();
  static const rank_rules::Rows kNone;
  const rank_rules::Rows& rows = ClockOf(shown()).held ? *CachedOf(shown()) : kNone;
  NeedAniOf(shown()) = false;
  CommonUtils::DestroyChildren(parent);
  const PlayerData& player = PlayerData::Instance();
  for (size_t i = 0; i < rows.size(); ++i) {
    RankItemInfo& info = *rows[i];
    RankItem& row = GameUtil::InstantiateAndActive(*itemTemplate, parent);
    row.SetData(shown(), info);
    // Rows built again from the kept list, and the player's own row, read "我".
    if (info.uid == player.uid) info.name = "我";
    if (i < kAnimatedRows)
      CommonUtils::SetShowAnim(row.node(), kBeforeRows + kRowDelay * static_cast<float>(i));
  }
  RefreshNoContent();
}

// The tab in front: no rows, and none on their way for its board.
void RankPanel::RefreshNoContent() {
  const auto rows =
      std::ranges::count_if(GetCurContent().children(), [](const Node& row) { return !row.doomed(); });
  labelNoContent->SetActive(rows == 0 && (displayType < 0 || !PendingOf(shown())));
}

void RankPanel::RefreshMe() {
  csMe->SetIdx(-1);
  if (!ClockOf(shown()).held) return;
  const int64_t uid = PlayerData::Instance().uid;
  for (const auto& info : *CachedOf(shown())) {
    if (info->uid != uid) continue;
    selfItem->SetData(shown(), *info);
    csMe->SetIdx(InitMark::Instance().wechatAvailable() ? kWechatInvite : kOwnRow);
    return;
  }
}

Node& RankPanel::GetCurContent() const { return index_ == 1 ? *content1 : *content2; }

}  // namespace game
