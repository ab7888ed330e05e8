// The chip store's exchanges with the server.
#include <nlohmann/json.hpp>

#include <algorithm>

#include "config/config_mgr.h"
#include "data/const_val.h"
#include "data/init_mark.h"
#include "data/player_data.h"
#include "engine/core/log.h"
#include "framework/events/game_global.h"
#include "framework/json/json_extensions.h"
#include "framework/util/common_utils.h"
#include "net/ask_again.h"
#include "net/http_context.h"
#include "net/requests/modes.h"
#include "rewards/collection/chips/chip_data.h"

namespace game {
namespace {

constexpr int kLeastLevel = 6;
constexpr int kToastMs = 3000;
constexpr int kAsksAgain = 2;
constexpr char kOffline[] = "无法连接，请检查网络";

// The server's form of the store: counts by chip index.
struct ServerChips {
  int nextChip = 0;
  int remainingChip = 0;
  std::optional<std::vector<int>> rewardIdiom;
  std::optional<std::map<int, int>> got;

  void DescribeJson(JsonFields& json) { JSON_FIELDS(json, nextChip, remainingChip, rewardIdiom, got); }
};

Task<std::shared_ptr<HttpContext>> Exchange(const Requets::Base& request) {
  return [](std::shared_ptr<HttpContext> context) -> Task<std::shared_ptr<HttpContext>> {
    if (!context) co_return nullptr;
    co_return co_await context->WaitForResponseAsync();
  }(request.Send());
}

const Json* DataOf(const HttpContext& context) {
  if (!context.response || !context.response->is_object()) return nullptr;
  const auto found = context.response->find("data");
  return found != context.response->end() && found->is_object() ? &*found : nullptr;
}

bool Lists(const Json& data, const char* key, int value) {
  const auto list = data.find(key);
  return list != data.end() && list->is_array() && std::ranges::find(*list, Json(value)) != list->end();
}

void LogFailure(const HttpContext& context, std::string_view what) {
  LogWarning("send {} request {}", what, context.code == ResponseCode::TIMEOUT ? "network error" : "failed");
}

}  // namespace

// Stories and chips that our table lacks are left out, so that no view looks them up. The announced and
// pending chips stay as sent: the scratch card grants nothing for an unknown one, but its claim clears it.
void ChipData::ReplaceFromServer(const Json& data) {
  const auto read = JsonExtensions::FromJson<ServerChips>(data);
  NextChip = read.nextChip;
  CurrentChip = read.remainingChip;
  GotRewordIdioms.emplace();
  for (int sid : read.rewardIdiom.value_or(std::vector<int>())) {
    if (ConfigMgr::Instance().confStory.Value->contains(sid)) {
      GotRewordIdioms->insert(sid);
    } else {
      LogWarning("The server's rewarded story {} is not in the story table; skipped", sid);
    }
  }
  HasGotChips.emplace();
  for (const auto& [chip, count] : read.got.value_or(std::map<int, int>())) {
    if (IsKnownChip(chip) && count > 0) {
      (*HasGotChips)[chip] = count;
    } else {
      LogWarning("The server's chip {} (x{}) names no character of a story; skipped", chip, count);
    }
  }
}

Task<> ChipData::SyncChipInfo() {
  if (PlayerData::Instance().level < kLeastLevel || !InitMark::Instance().hasNetwork) co_return;
  Requets::GetChipInfo request;
  request.uid = PlayerData::Instance().GetUidStr();
  const auto context = co_await Exchange(request);
  if (!context) co_return;
  if (context->code != ResponseCode::OK) co_return LogFailure(*context, "getChipInfo");
  if (const Json* data = DataOf(*context)) TakeServerStore(*data);
}

void ChipData::LoadFromChallengeData(const Json& data) {
  if (!data.is_object() || data.empty()) return;
  try {
    ReplaceFromServer(data);
  } catch (const JsonError& error) {
    LogError("The challenge's story chips cannot be read: {}", error.what());
  }
}

// The next chip of a claim's reply, when it reads.
std::optional<int> ChipData::NextOfClaim(const HttpContext& reply) {
  const Json* data = DataOf(reply);
  if (!data) return std::nullopt;
  const auto next = data->find("nextChip");
  if (next == data->end() || !next->is_number_integer()) return std::nullopt;
  return next->get<int>();
}

Task<std::shared_ptr<HttpContext>> ChipData::Claim() {
  Requets::GetChallInfo request;
  request.uid = PlayerData::Instance().GetUidStr();
  // A lost reply is asked for again: the server answers the same claim as it did, and takes the chip once.
  auto context = co_await SendAskingAgain(
      request, kAsksAgain, [](const HttpContext& reply) { return NextOfClaim(reply).has_value(); });
  if (!context) co_return nullptr;
  if (const std::optional<int> next =
          context->code == ResponseCode::OK ? NextOfClaim(*context) : std::nullopt) {
    LogInfo("send get chip request succeed");
    NextChip = *next;
    saveChipInfo();
    UpdateChipAnalytics();
    co_return context;
  }
  LogFailure(*context, "get chip");
  co_return nullptr;
}

Task<std::optional<Json>> ChipData::ReadServerStore() {
  Requets::GetChipInfo request;
  request.uid = PlayerData::Instance().GetUidStr();
  const auto context = co_await SendAskingAgain(
      request, kAsksAgain, [](const HttpContext& reply) { return DataOf(reply) != nullptr; });
  if (!context || context->code != ResponseCode::OK || !DataOf(*context)) co_return std::nullopt;
  co_return *DataOf(*context);
}

// Takes the server's store in place of ours; false when it does not read.
bool ChipData::TakeServerStore(const Json& data) {
  try {
    ReplaceFromServer(data);
  } catch (const JsonError& error) {
    LogError("The server's story chips cannot be read: {}", error.what());
    return false;
  }
  saveChipInfo();
  Events().FireEvent(GameDefines::EventNames::CHIP_CNT_CHANGE);
  return true;
}

Task<bool> ChipData::receiveChipRwd() {
  if (CurrentChip == 0) co_return false;
  const int chip = CurrentChip;
  ReceiveChip(chip);
  if (!InitMark::Instance().hasNetwork) {
    CurrentChip = 0;
    co_return true;
  }
  // The player has been shown the chip as theirs, so a failed claim is not left at that: the server's store
  // is read, a claim it did not take is made again, and one that it took is taken from it.
  if (!co_await Claim()) {
    if (const std::optional<Json> store = co_await ReadServerStore()) {
      const auto pending = store->find("remainingChip");
      const bool untaken = pending != store->end() && *pending == chip;
      // Should the second claim fail too, the server keeps the chip pending and offers it at the next sync.
      if (untaken) {
        co_await Claim();
      } else {
        TakeServerStore(*store);
      }
    }
  }
  CurrentChip = 0;
  co_return true;
}

Task<bool> ChipData::getIdiomReward(int sid) {
  if (!InitMark::Instance().hasNetwork) {
    CommonUtils::ShowToast(kOffline, kToastMs);
    co_return false;
  }
  if (hasIdiomRewarded(sid) || !HasIdiomFinished(sid)) co_return false;
  if (!GotRewordIdioms) GotRewordIdioms.emplace();
  Requets::GetStoryReWard request;
  request.uid = PlayerData::Instance().GetUidStr();
  request.sid = sid;
  // A lost reply is asked for again, and the server answers the same claim as it did, paying once.
  const auto context = co_await SendAskingAgain(request);
  if (!context || context->code != ResponseCode::OK) {
    // The server's store tells what became of it. A story paid there is shown as paid; its energy is the
    // player's here too when this claim's reply was lost, but not when the server says it paid it before.
    const bool refused = context && context->code > ResponseCode::OK;
    const std::optional<Json> store = co_await ReadServerStore();
    if (hasIdiomRewarded(sid)) co_return false;  // Another tap was paid meanwhile.
    const bool paid =
        store && Lists(*store, "rewardIdiom", sid) && TakeServerStore(*store) && hasIdiomRewarded(sid);
    if (!paid) {
      CommonUtils::ShowToast(kOffline, kToastMs);
      LogWarning("send story reward request failed");
      co_return false;
    }
    if (refused) {
      LogInfo("the story reward {} was paid before", sid);
      co_return false;
    }
    LogInfo("the story reward {} was paid, though its reply was lost", sid);
  } else if (!GotRewordIdioms->insert(sid).second) {
    // Checked again: a second tap may have claimed it while this one waited.
    co_return false;
  }
  PlayerData::Instance().AddEnergy(kStoryReward, false);
  LogInfo("send story reward request succeed");
  saveChipInfo();
  co_return true;
}

}  // namespace game
