#include <nlohmann/json.hpp>

#include "config/config_mgr.h"
#include "data/player_data.h"
#include "data/progress/progress_links.h"
#include "data/progress/progress_support.h"
#include "data/sync_local.h"
#include "engine/core/log.h"
#include "framework/dialogs/ok_layer.h"
#include "framework/events/game_global.h"
#include "framework/json/json_extensions.h"
#include "framework/prefs/prefs_manager.h"
#include "framework/util/common_utils.h"
#include "framework/windows/ui_manager.h"
#include "net/ask_again.h"
#include "net/http_context.h"
#include "net/requests/progress.h"

namespace game {
namespace {

constexpr auto kFestival = static_cast<int>(SpecialLevelMod::Festival);

void Store(const RedUnlockInfo& info) {
  PrefsManager::SetString(RedUnlockInfo::kStoreKey, JsonExtensions::ToText(info));
}

void Track(int lvl, int mod) {
  if (const auto& track = progress::Links().track) track("unlock_lvl", Json{{"lvl", lvl}, {"mod", mod}});
}

}  // namespace

bool PlayerData::UnlockLvl() {
  if (isUnlocked()) return true;  // Started before, perhaps before the app was restarted: paid already.
  if (!ConfigMgr::Instance().HasLevel(level)) {
    UIManager::ShowUISync("Common/NoNextTipLayer", OkPara{.okAction = [] {}});
    return false;
  }
  if (energy <= 0) {
    UIManager::ShowUI("Common/GetCoinDialog");
    return false;
  }
  round = 1;
  UseEnergy(1);
  finishScore = 0;
  curLevelMaxCombo = 0;
  curUseTipCnt = 0;
  StartOnServer(level);
  SyncLocal::SetDataChanged(true);
  Events().OnUnlockOneLevel.Raise();
  Track(level, GetCurSpecialLevelMod());
  return true;
}

// The server took no energy for a start that it turned down, so neither does the device. A start whose
// reply never came may have been taken: that spend stands and goes to the server with the next push.
Task<> PlayerData::StartOnServer(int lvl) {
  if (co_await SendUnlockLevel(lvl)) AddEnergy(1, true);
}

Task<bool> PlayerData::SendUnlockLevel(int lvl) {
  if (!progress::Online()) co_return false;
  Requets::Data::RedUnlockLevel request;
  request.uid = uid;
  request.lvl = lvl;
  // A start whose reply was lost is sent again: the server spends nothing on a level already started, and
  // hands back the same token.
  const auto reply = co_await SendAskingAgain(request);
  if (!reply) co_return false;
  if (reply->code == CommonUtils::kLevelBagGone) {
    if (const auto& remove = CommonLinks::Instance().removeBagInfo) remove("level");
  }
  if (reply->code != ResponseCode::OK) {
    LogWarning("the start of level {} failed: {} {}", lvl, reply->code, reply->error);
    co_return reply->code > ResponseCode::OK;
  }
  RedUnlockInfo info;
  if (const Json* data = progress::DataObject(*reply)) {
    try {
      info = JsonExtensions::FromJson<RedUnlockInfo>(*data);
    } catch (const JsonError& error) {
      LogError("the answer to the start of level {} does not fit: {}", lvl, error.what());
      co_return false;
    }
  }
  const ProgressLinks& links = progress::Links();
  if (info.cashBag && links.getBagInfo && links.addBagInfo && links.getBagInfo("level")) {
    links.addBagInfo(*info.cashBag);
  }
  Store(info);
  co_return false;
}

std::optional<RedUnlockInfo> PlayerData::GetLevelSaveInfo() const {
  const std::string text = PrefsManager::GetString(RedUnlockInfo::kStoreKey);
  if (text.empty()) return std::nullopt;
  try {
    return JsonExtensions::FromText<RedUnlockInfo>(text);
  } catch (const JsonError& error) {
    LogError("the stored answer to the level's start cannot be read: {}", error.what());
    return std::nullopt;
  }
}

std::optional<RedBagInfo> PlayerData::GetLevelRedBagInfo() const {
  const auto info = GetLevelSaveInfo();
  return info ? info->cashBag : std::nullopt;
}

void PlayerData::ClearLevelRedInfo() {
  auto info = GetLevelSaveInfo();
  if (!info) return;
  info->cashBag.reset();
  Store(*info);
}

void PlayerData::PassRound(int lastLevel, int specialCount) {
  if (lastLevel < level) return;  // Passed already.
  const bool festival = GetCurSpecialLevelMod() == kFestival;
  const int goldCount = festival ? 0 : specialCount;
  const int festivalCoin = festival ? specialCount : 0;
  SendPassLevel(goldCount, festivalCoin);
  AddFestival(festivalCoin);
  AddDiamond(goldCount);
  Events().BeforeLevelChange.Raise(level + 1);
  level += 1;
  ConfigMgr::Instance().UpdateLvlConfLevel();
  Events().OnLevelChanged.Raise(level);
  const int topLvl = progress::Conf().topLvl;
  if (level > topLvl) level = topLvl + 1;
  round = 0;
  SyncLocal::SetDataChanged(true);
}

// Builds its request before the first wait, so it carries the level being passed. A token goes back only with
// the level it was issued for: one kept from an earlier level, as after a start made offline, would not fit.
Task<> PlayerData::SendPassLevel(int goldCount, int festivalCoin) {
  if (!progress::Online()) co_return;
  Requets::PassLevel request;
  request.uid = uid;
  request.lvl = level;
  const auto info = GetLevelSaveInfo();
  request.secret = info && info->lvl == level ? info->secret : std::string();
  request.combo = curLevelMaxCombo;
  request.diamond = goldCount;
  request.festivalCoin = festivalCoin;
  if (const auto context = co_await progress::Exchange(request)) progress::LogReport("level pass", *context);
}

int PlayerData::GetCurSpecialLevelMod() {
  const auto conf = ConfigMgr::Instance().GetQuestionConfByLvl(level);
  return conf ? conf->mod : 0;
}

}  // namespace game
