#include "app/start_up.h"

#include <nlohmann/json.hpp>

#include "app/device_id.h"
#include "app/loading.h"
#include "config/config_mgr.h"
#include "data/init_mark.h"
#include "data/player_data.h"
#include "data/sync_local.h"
#include "engine/core/log.h"
#include "engine/core/scoped_flag.h"
#include "framework/assets/assets_manager.h"
#include "framework/dialogs/ok_layer.h"
#include "framework/events/game_global.h"
#include "framework/time/timer_manager.h"
#include "framework/windows/ui_manager.h"
#include "net/login/app_login_manager.h"
#include "net/network_manager.h"
#include "platform_bridge/ads/video_manager.h"
#include "platform_bridge/analytics/track_util.h"
#include "platform_bridge/native_interface.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {
namespace {

constexpr char kNeedSyncLayer[] = "Common/NeedSyncLayer";

void SetPlatformFlags(Platform platform) {
  InitMark& mark = InitMark::Instance();
  if (platform == Platform::None) return;
  mark.isNativeApp = true;
  mark.platform = platform == Platform::Ios ? "iOS" : "Android";
}

}  // namespace

// The store and the channels were opened by the app before this screen, so that a disk that cannot hold the
// save stops the program before anything else is touched.
void Loading::Prepare() {
  TimerManager::Initialize();
  SetPlatformFlags(platform);
  showsMessages = platform != Platform::Ios;
  if (InitMark::Instance().isNativeApp) NativeInterface::Startkup();
  NativeInterface::CheckPermission([self = Ref(this)](bool suc) {
    if (self) self->onPermisson(suc);
  });
}

// The answer is heard once: a second one must not load the save over what is being played.
void Loading::onPermisson(bool) {
  if (permissionHeard_) return;
  permissionHeard_ = true;
  LoadData();
}

Task<> Loading::LoadData() {
  // Its error is in the log already, and the built-in content still serves.
  co_await AssetsManager::Initialize();
  InitMark& mark = InitMark::Instance();
  if (mark.isNativeApp) {
    NativeInterface::SDKInit();
    mark.isSDKInit = true;
    NativeInterface::ReqNetWork();
    NativeInterface::RegisterIapHandlerFromAppStore();
  } else {
    mark.userId = DeviceUniqueIdentifier();
  }
  if (const std::string error = co_await ConfigMgr::Instance().Init(); !error.empty()) LogError("{}", error);
  PlayerData& player = PlayerData::Instance();
  player.Init();
  TrackUtil::Init();
  const StartUpLinks& links = StartUpLinks::Instance();
  if (links.initLevelMaker) links.initLevelMaker();
  player.LoadFromLocal();
  if (links.loadChips) links.loadChips();
  SyncLocal::LoadLegacyNativeSave(player);
  SyncLocal::LoadLegacyWebSave(player);
  StartGame();
}

void Loading::StartGame() {
  TrackUtil::Track("login", {{"step", "enter"}});
  version->SetText(InitMark::Instance().assetVersion());
  NetworkManager::Start();
  ConfigMgr::Instance().UpdateLvlConfLevel();
  Events().OnNetworkChanged.Add(this, &Loading::OnNetChange);
}

Task<> Loading::OnNetChange(bool hasNet) {
  if (roadTaken_) {
    returnedMeanwhile_ = returnedMeanwhile_ || hasNet;
    co_return;
  }
  if (hasNet) {
    co_await OnlineRoad();
    co_return;
  }
  const bool hasRecord = InitMark::Instance().isNativeApp && NativeInterface::ReqIsHaveRecord();
  if (hasRecord && !PlayerData::Instance().hasHandled) {
    // The account's progress is on the server: starting on empty data would lose it.
    RequireSync();
    VideoManager::Init();
    co_return;
  }
  roadTaken_ = true;
  co_await HandOver();
}

Task<> Loading::OnlineRoad() {
  roadTaken_ = true;
  co_await AppLoginManager::TryCallServer(PlayerData::Instance().uid == 0);
  co_await CheckUpdate();
  ConfigMgr::Instance().UpdateLvlConfLevel();
  ClearSyncTip();
  co_await HandOver();
}

// Connected by the update itself, which comes with its own screens.
Task<int> Loading::CheckUpdate() { co_return -1; }

Task<> Loading::RequireSync() {
  syncTipWanted_ = true;
  if (syncTip_ || syncTipOpening_) co_return;
  const ScopedFlag opening(syncTipOpening_);
  OkPara para{.okAction =
                  [self = Ref(this)] {
                    if (self) self->syncTip_ = nullptr;
                  },
              .hideOnOk = true};
  const Ref<Node> opened = co_await UIManager::ShowUI(kNeedSyncLayer, std::move(para));
  // The server may have answered while it was opening.
  if (syncTipWanted_)
    syncTip_ = opened;
  else
    opened->Destroy();
}

void Loading::ClearSyncTip() {
  syncTipWanted_ = false;
  if (syncTip_) syncTip_->Destroy();
  syncTip_ = nullptr;
}

}  // namespace game
