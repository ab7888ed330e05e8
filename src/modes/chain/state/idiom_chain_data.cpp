/*
 * Keeps one record for the mode and fills it from the server. ReqSync and ReqStart share Exchange,
 * which turns a request's outcome into either a parsed reply or a text for the player, and copy
 * what they need from the reply. A run then goes through InitLevelData, StartLevel and
 * FinishCurLevel in that order; StartLevel needs the levelData that InitLevelData makes.
 */
#include "modes/chain/state/idiom_chain_data.h"

#include <nlohmann/json.hpp>

#include "data/player_data.h"
#include "engine/core/log.h"
#include "framework/events/game_global.h"
#include "framework/json/json_extensions.h"
#include "net/failure_text.h"
#include "net/http_context.h"
#include "net/requests/pastimes.h"

namespace game {
namespace {

// The singleton is the holder, not the record, so that Dispose can drop the record and Instance
// can make a fresh one later.
struct Holder {
  std::unique_ptr<IdiomChainData> data;
};

Holder& HolderOf() { return Singleton<Holder>(); }

// The fields of a count or start reply.
struct ChainReply {
  int countLeft = 0;
  int slotID = -1;

  void DescribeJson(JsonFields& json) { JSON_FIELDS(json, countLeft, slotID); }
};

// The reply's data when the server granted the request; otherwise, logged, what to tell the player.
struct Exchanged {
  std::optional<ChainReply> reply;
  std::string failure;
};

template <class Request>
Task<Exchanged> Exchange(Request request) {
  request.uid = PlayerData::Instance().GetUidStr();
  const std::shared_ptr<HttpContext> sent = request.Send();
  // A request that could not be sent gives no context, and is then handled like a missing reply.
  const std::shared_ptr<HttpContext> reply = sent ? co_await sent->WaitForResponseAsync() : nullptr;
  if (!reply || reply->code != ResponseCode::OK) {
    LogError("idiomchain {}", reply ? reply->error : std::string("no client"));
    co_return Exchanged{.failure = reply ? FailureText(*reply) : kCannotConnectText};
  }
  try {
    const Json* response = reply->response.get();
    // Thrown into the catch below, so that a granted reply without data ends like an unreadable
    // one.
    if (!response || !response->is_object() || !response->contains("data"))
      throw JsonError("the reply has no data");
    co_return Exchanged{.reply = JsonExtensions::FromJson<ChainReply>(response->at("data"))};
  } catch (const JsonError& error) {
    LogError("idiomchain {}", error.what());
    co_return Exchanged{.failure = kCannotConnectText};
  }
}

}  // namespace

IdiomChainData& IdiomChainData::Instance() {
  auto& data = HolderOf().data;
  if (!data) data = std::make_unique<IdiomChainData>();
  return *data;
}

void IdiomChainData::Dispose() {
  auto& data = HolderOf().data;
  // Takes the judging handler off the event before the level object is destroyed.
  if (data && data->levelData) data->levelData->ClearLevelData();
  data.reset();
}

Task<std::string> IdiomChainData::ReqSync() {
  timesLeft = 0;
  const Exchanged exchanged = co_await Exchange(Requets::IdiomChainSync{});
  if (exchanged.reply) timesLeft = exchanged.reply->countLeft;
  co_return exchanged.failure;
}

Task<bool> IdiomChainData::ReqStart() {
  const std::optional<ChainReply> reply = (co_await Exchange(Requets::IdiomChainStart{})).reply;
  if (!reply) co_return false;
  timesLeft = reply->countLeft;
  chipId = reply->slotID;
  co_return true;
}

void IdiomChainData::InitLevelData() {
  curLevel = 0;
  if (!levelData) levelData = std::make_unique<IdiomChainLevelData>();
}

void IdiomChainData::StartLevel(const IdiomChainLevelConf& conf) { levelData->SetLevelData(conf); }

void IdiomChainData::FinishCurLevel() {
  ++curLevel;
  levelData->ClearLevelData();
}

int IdiomChainData::leftTip() const { return PlayerData::Instance().tipCnt; }

void IdiomChainData::UseTip() {
  PlayerData::Instance().UseTips();
  // Raised after the spending, so that listeners reading leftTip get the count as it then stands.
  Events().OnIdiomChainTipCountChange.Raise();
}

}  // namespace game
