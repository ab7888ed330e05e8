#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "config/config_mgr.h"
#include "data/data_links.h"
#include "data/player_data.h"
#include "engine/core/log.h"
#include "framework/events/game_global.h"
#include "framework/json/json_extensions.h"

namespace game {
namespace {

// The daily challenge's part of the tuned configuration.
struct ChallengeConf {
  std::optional<bool> challOpen;
  std::optional<int> challStart;
  std::optional<int> challEnd;

  void DescribeJson(JsonFields& json) { JSON_FIELDS(json, challOpen, challStart, challEnd); }
};

void ConfigureChallenge(const Json& conf) {
  const DataLinks& links = DataLinks::Instance();
  const auto challenge = JsonExtensions::FromJson<ChallengeConf>(conf);
  if (links.challengeConfigOpen) links.challengeConfigOpen(challenge.challOpen.value_or(true));
  const int start = challenge.challStart.value_or(-1);
  if (challenge.challEnd && start != -1 && *challenge.challEnd != -1 && links.challengeConfigOpenHour) {
    links.challengeConfigOpenHour(start, *challenge.challEnd);
  }
}

}  // namespace

// A record whose counts are below zero, whose level lies past the last one, or whose account or clock is not
// positive, is not the player's: it is refused whole, so that one bad reply cannot take what the player
// holds.
std::optional<std::string> PlayerData::Implausible(const Json& data) {
  const auto number = [&](const char* key) -> std::optional<int64_t> {
    const auto found = data.find(key);
    if (found == data.end() || !found->is_number_integer()) return std::nullopt;
    return found->get<int64_t>();
  };
  for (const char* count : {"energy", "diamond", "tipCnt", "marryCnt", "flower"}) {
    if (number(count).value_or(0) < 0) return fmt::format("{} is below zero", count);
  }
  for (const char* positive : {"uid", "loginAt"}) {
    if (number(positive).value_or(1) < 1) return fmt::format("{} is not positive", positive);
  }
  // A player who passed the last level waits one past it for new levels.
  const int64_t top = ConfigMgr::Instance().GetOnlineConf().topLvl;
  if (const auto level = number("level"); level && (*level < 1 || *level > top + 1))
    return fmt::format("level {} is past the last, {}", *level, top);
  return std::nullopt;
}

void PlayerData::ParseUserData(const Json* data, bool notifyDress) {
  const DataLinks& links = DataLinks::Instance();
  if (!data) {
    if (links.parseDressData) links.parseDressData(false);
    return;
  }
  if (!data->is_object()) throw JsonError(std::string("expected an object, found ") + data->type_name());
  if (const std::optional<std::string> wrong = Implausible(*data)) {
    LogError("The user record is refused: {}", *wrong);
    return;
  }
  try {
    Apply(*data);
  } catch (const JsonError& error) {
    // What came before it is applied; the rules below hold all the same.
    LogError("The user record could be read only up to {}", error.what());
  }
  if (links.parseDressData) links.parseDressData(notifyDress);
  if (links.syncFestivalData) links.syncFestivalData(false);
  Events().OnUserDataChange.Raise();
  if (data->contains("eConf")) ApplyOnlineConf(data->at("eConf"));
  if (const auto activity = data->find("activityData"); activity != data->end() && activity->is_object()) {
    if (const auto typo = activity->find("typo"); typo != activity->end()) ApplyJudgeRecord(*typo);
  }
  usedServerTipCnt = 0;
  roleLvl = std::max(roleLvl, 1);
  houseLvl = std::max(houseLvl, 1);
  dayStartLvl = std::max(dayStartLvl, 1);
  hasHandled = true;
  // Saved, so that an offline start after this shows it; there is nothing to push back.
  Events().OnLocalDataChanged.Raise();
}

void PlayerData::ParseUserDataInGame(const Json* data, bool notifyDress) { ParseUserData(data, notifyDress); }

void PlayerData::parseActivityData(const std::optional<JudgeInitData>& record) {
  if (const auto& parse = DataLinks::Instance().parseJudgeData) parse(record);
}

void PlayerData::ApplyOnlineConf(const Json& conf) {
  try {
    ConfigMgr::Instance().SyncOnline(conf);
    ConfigureChallenge(conf);
  } catch (const JsonError& error) {
    LogError("The tuned configuration cannot all be read: {}", error.what());
  }
}

void PlayerData::ApplyJudgeRecord(const Json& typo) {
  try {
    parseActivityData(JsonExtensions::FromJson<std::optional<JudgeInitData>>(typo));
  } catch (const JsonError& error) {
    LogError("The judge's record cannot be read: {}", error.what());
  }
}

}  // namespace game
