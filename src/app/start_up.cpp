#include "app/start_up.h"

#include "config/config_mgr.h"
#include "data/init_mark.h"
#include "data/player_data.h"
#include "data/sync_local.h"
#include "engine/core/log.h"
#include "engine/core/singleton.h"
#include "framework/events/game_global.h"
#include "net/login/app_login_manager.h"
#include "net/network_manager.h"

namespace game {
namespace {

constexpr double kPollSeconds = 0.033;

struct FirstOutcome {
  std::optional<bool> online;
};

void Heard(bool online) {
  auto& first = engine::Singleton<FirstOutcome>();
  if (!first.online) first.online = online;
}

Task<> LoadPlayer() {
  const std::string error = co_await ConfigMgr::Instance().Init();
  if (!error.empty()) engine::LogError("{}", error);
  PlayerData& player = PlayerData::Instance();
  player.Init();
  player.LoadFromLocal();
  SyncLocal::LoadLegacyNativeSave(player);
  SyncLocal::LoadLegacyWebSave(player);
}

// Offline the game plays on at once on its save; online it logs in first.
Task<bool> AwaitFirstOutcome() {
  Events().OnNetworkChanged.Add(&Heard);
  NetworkManager::Start();
  ConfigMgr::Instance().UpdateLvlConfLevel();
  while (!engine::Singleton<FirstOutcome>().online) co_await Delay(kPollSeconds);
  Events().OnNetworkChanged.Remove(&Heard);
  co_return *engine::Singleton<FirstOutcome>().online;
}

}  // namespace

Task<> StartServices(Task<std::string> assetLoader) {
  // Its error is in the log already, and the built-in content still serves.
  co_await assetLoader;
  co_await LoadPlayer();
  if (co_await AwaitFirstOutcome()) {
    co_await AppLoginManager::TryCallServer(PlayerData::Instance().uid == 0);
    ConfigMgr::Instance().UpdateLvlConfLevel();
  }
  if (!InitMark::Instance().hasNetwork) co_await PlayerData::Instance().ParseDressData(false);
  Events().OnDataVerified.Raise();
  Events().OnNetworkChanged.Add(&NetworkManager::OnReconnect);
}

}  // namespace game
