/*
 * Translates between the companion's loosely typed JSON, the player's data and the typed requests
 * of the login. Members are read as optional text, so a missing or oddly typed one leaves a gap
 * instead of throwing, and the callers decide what a gap means. Nothing here keeps state or sends
 * anything.
 */
#include "net/login/login_record.h"

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "data/init_mark.h"
#include "data/player_data.h"
#include "framework/events/game_global.h"
#include "framework/json/json_extensions.h"
#include "net/login/app_login_manager.h"

namespace game::LoginRecord {
namespace {

using AppLogin = Requets::AppLogin;

// Every field of the request that the companion may fill; the rest are set by the login itself.
constexpr std::pair<std::string_view, game::Text AppLogin::*> kCopied[] = {
    {"userId", &AppLogin::userId},       {"idfa", &AppLogin::idfa},
    {"platform", &AppLogin::platform},   {"channel", &AppLogin::channel},
    {"imei", &AppLogin::imei},           {"gameId", &AppLogin::gameId},
    {"userName", &AppLogin::userName},   {"userImg", &AppLogin::userImg},
    {"userSex", &AppLogin::userSex},     {"province", &AppLogin::province},
    {"city", &AppLogin::city},           {"shareCode", &AppLogin::shareCode},
    {"authed", &AppLogin::authed},       {"loginPlatform", &AppLogin::loginPlatform},
    {"timestamp", &AppLogin::timestamp}, {"sign", &AppLogin::sign},
    {"deviceID", &AppLogin::deviceID},   {"distinctID", &AppLogin::distinctID},
};

}  // namespace

// Strings are taken raw, because dump() would put quotes around them; 7 becomes "7" and true
// becomes "true". Null, arrays and nested objects give nothing, just like a missing key.
std::optional<std::string> TextOf(const Json& object, std::string_view key) {
  if (!object.is_object()) return std::nullopt;
  const auto found = object.find(key);
  if (found == object.end()) return std::nullopt;
  if (found->is_string()) return found->get<std::string>();
  if (found->is_number() || found->is_boolean()) return found->dump();
  return std::nullopt;
}

void CopyInto(const Json& record, AppLogin& request) {
  for (const auto& [key, field] : kCopied) {
    // A member that is missing leaves the request's field as it was.
    if (auto value = TextOf(record, key)) request.*field = std::move(value);
  }
}

std::string ForLog(const Json& record) {
  // Works on a copy, since the record itself is shared and its signature is still needed for the
  // login request.
  Json shown = record;
  if (shown.is_object()) shown.erase("sign");
  // Ill-formed UTF-8 is replaced, where the default handler would throw and a log line would break
  // the login.
  return shown.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Requets::SyncUser Progress() {
  const PlayerData& player = PlayerData::Instance();
  Requets::SyncUser sync;
  sync.userId = InitMark::Instance().userId;
  sync.level = player.level;
  sync.round = player.round;
  sync.roleLevel = player.roleLvl;
  sync.houseLevel = player.houseLvl;
  // The ids go out as one comma-separated text: 3 and 5 become "3,5", and no wives give an empty
  // text.
  sync.wives = fmt::format("{}", fmt::join(player.wives, ","));
  sync.energy = player.energy;
  sync.lastUEnergyT = player.lastUEnergyT;
  sync.nextWifeId = player.nextWife;
  sync.marryCnt = player.marryCnt;
  sync.serverTipCnt = player.tipCnt;
  sync.usedServerTipCnt = player.usedServerTipCnt;
  // Without the link the three quiz fields keep the request's own defaults.
  if (const auto& judge = LoginLinks::Instance().judgeState) {
    const LoginLinks::JudgeState state = judge();
    sync.remainCount = state.remainCount;
    sync.typoLastAt = state.typoLastAt;
    sync.localPassedCount = state.localPassedCount;
  }
  sync.diamond = player.diamond;
  sync.festivalCoin = player.festivalInfo ? player.festivalInfo->coin : 0;
  sync.fortuneGodLevel = player.fortuneGodLevel;
  return sync;
}

void Say(const std::string& message) { Events().OnLoadingState.Raise(0.9f, message); }

// Only JsonError is turned into null; other exceptions pass through to the caller.
std::shared_ptr<const Json> ParseOrNull(std::string_view text) {
  try {
    return JsonExtensions::Parse(text);
  } catch (const JsonError&) {
    return nullptr;
  }
}

}  // namespace game::LoginRecord
