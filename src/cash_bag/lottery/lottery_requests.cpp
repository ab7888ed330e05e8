#include "cash_bag/lottery/lottery_requests.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "cash_bag/lottery/lottery_data.h"
#include "config/config_mgr.h"
#include "data/player_data.h"
#include "engine/core/log.h"
#include "framework/json/json_extensions.h"
#include "framework/util/common_utils.h"
#include "net/ask_again.h"
#include "net/http_context.h"
#include "net/login/app_login_manager.h"
#include "net/requests/pastimes.h"
#include "platform_bridge/analytics/track_util.h"
#include "rewards/collection/chips/chip_data.h"

namespace game::lottery {
namespace {

constexpr char kNoNetwork[] = "无法连接，请检查网络";
constexpr int kToastMs = 3000;
constexpr int kAsksAgain = 2;

struct Counts {
  int freeLeft = 0;
  int costLeft = 0;

  void DescribeJson(JsonFields& json) { JSON_FIELDS(json, freeLeft, costLeft); }
};

struct Draw {
  int freeLeft = 0;
  int costLeft = 0;
  int lType = 0;
  int count = 0;
  int lID = 0;

  void DescribeJson(JsonFields& json) { JSON_FIELDS(json, freeLeft, costLeft, lType, count, lID); }
};

// The reply's data as a record, or, after a failure or a reply that does not read, what to tell the player.
template <class R>
struct Answer {
  std::optional<R> record;
  // The server's own reason when it turned the request down; empty when the reply never came or did not read.
  std::string refusal;
};

template <class R>
std::optional<R> Read(const HttpContext& reply) {
  if (reply.code != ResponseCode::OK || !reply.response) return std::nullopt;
  const auto data = reply.response->find("data");
  if (data == reply.response->end()) return std::nullopt;
  try {
    return JsonExtensions::FromJson<R>(*data);
  } catch (const JsonError& error) {
    LogWarning("The lottery's reply does not read: {}", error.what());
    return std::nullopt;
  }
}

template <class R>
Answer<R> AnswerOf(const std::shared_ptr<HttpContext>& reply) {
  if (!reply) return {};
  if (reply->code > 0) return {.refusal = reply->error.empty() ? kNoNetwork : reply->error};
  return {.record = Read<R>(*reply)};
}

template <class R, class Request>
Task<Answer<R>> Exchange(Request request) {
  const auto sent = request.Send();
  if (!sent) co_return Answer<R>{};
  co_return AnswerOf<R>(co_await sent->WaitForResponseAsync());
}

std::string KindOf(ItemType type) {
  const auto& keys = ItemConst::ItemKey();
  const auto key = keys.find(type);
  return key == keys.end() ? std::to_string(static_cast<int>(type)) : key->second;
}

// A wife or chip that our tables lack, or a wife already owned, stays on the server alone.
void Apply(const ItemNode& prize) {
  PlayerData& player = PlayerData::Instance();
  if (prize.type == ItemType::Wife) {
    if (!ConfigMgr::Instance().GetConfWife(prize.count)) {
      LogError("The lottery's wife {} is not in the table", prize.count);
    } else if (!std::ranges::count(player.wives, prize.count)) {
      player.AddWife(prize.count);
    }
  } else if (prize.type == ItemType::IdiomWord) {
    ChipData::Instance().ReceiveChip(prize.count);
  } else {
    AppLoginManager::TrySyncKeyInfo();
  }
}

}  // namespace

Task<bool> ReqLeftTime() {
  Requets::LotteryCount request;
  request.uid = PlayerData::Instance().uid;
  const Answer<Counts> counts = co_await Exchange<Counts>(std::move(request));
  if (!counts.record) {
    CommonUtils::ShowToast(counts.refusal.empty() ? kNoNetwork : counts.refusal, kToastMs);
    co_return false;
  }
  LotteryData::Instance().SaveData(counts.record->freeLeft, counts.record->costLeft);
  co_return true;
}

Task<std::optional<ItemNode>> ReqLottery() {
  Requets::LotteryStart request;
  request.uid = PlayerData::Instance().uid;
  // The server pays the prize as it draws: a reply lost on the way is asked for again, and the server answers
  // the same request with the same prize, so that the player sees what was paid.
  const Answer<Draw> answer = AnswerOf<Draw>(co_await SendAskingAgain(
      request, kAsksAgain, [](const HttpContext& reply) { return Read<Draw>(reply).has_value(); }));
  if (!answer.record) {
    CommonUtils::ShowToast(answer.refusal.empty() ? kNoNetwork : answer.refusal, kToastMs);
    // A draw whose reply was lost counted on the server all the same, which then turns the next one down:
    // the counts come from the server again, so that the buttons say what is left.
    if (!answer.refusal.empty()) {
      Requets::LotteryCount recount;
      recount.uid = PlayerData::Instance().uid;
      if (const Answer<Counts> counts = co_await Exchange<Counts>(std::move(recount)); counts.record)
        LotteryData::Instance().SaveData(counts.record->freeLeft, counts.record->costLeft);
    }
    co_return std::nullopt;
  }
  const std::optional<Draw>& draw = answer.record;
  LotteryData& data = LotteryData::Instance();
  const bool isFree = data.leftFreeCount > 0;
  data.SaveData(draw->freeLeft, draw->costLeft);
  const auto type = static_cast<ItemType>(draw->lType);
  TrackUtil::Track("surprise_result", {{"kind", KindOf(type)}, {"ext", draw->lID}, {"isfree", isFree}});
  const bool byId = type == ItemType::Wife || type == ItemType::IdiomWord;
  ItemNode prize = ItemNode::ParseOneItem(type, byId ? draw->lID : draw->count);
  Apply(prize);
  co_return prize;
}

}  // namespace game::lottery
