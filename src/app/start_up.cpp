#include "app/start_up.h"

#include <nlohmann/json.hpp>

#include "app/device_id.h"
#include "app/loading.h"
#include "app/update/version_updator.h"
#include "config/config_mgr.h"
#include "data/init_mark.h"
#include "data/player_data.h"
#include "data/sync_local.h"
#include "engine/core/log.h"
#include "engine/core/scoped_flag.h"
#include "engine/task/wait.h"
#include "framework/assets/assets_manager.h"
#include "framework/assets/update/assets_updator.h"
#include "framework/assets/utility.h"
#include "framework/dialogs/common_confirm.h"
#include "framework/dialogs/ok_layer.h"
#include "framework/events/game_global.h"
#include "framework/prefs/prefs_manager.h"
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
  dataLoaded_ = true;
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

Task<int> Loading::CheckUpdate() {
  // The offer is in the server's tuning, which the tables' load makes afresh.
  co_await ConfigMgr::Instance().Loaded();
  const auto& assets = ConfigMgr::Instance().GetOnlineConf().assets;
  if (!assets) co_return -1;
  Events().OnLoadingState.Raise(kMessageOnly, "检查更新");
  const auto installed = InitMark::VersionNumber(InitMark::Instance().assetVersion());
  const auto offered = InitMark::VersionNumber(assets->asset);
  // A version that is not digits and dots cannot be newer.
  if (!installed || !offered || *installed >= *offered) co_return -1;
  const ConfAsset target = *assets;
  co_return co_await VersionUpdate(target.root, target.asset);
}

Task<int> Loading::VersionUpdate(std::string urlRoot, std::string version) {
  for (;;) {
    const int prepared = co_await VersionUpdator::Instance().CheckUpdate(urlRoot, version);
    CommonConfirmParam param{.textSize = 30, .textAnchor = TextAnchor::MiddleLeft};
    // The buttons say what they do: the same two words would mean a restart here and a retry there.
    if (prepared == 1) {
      param.tip = "更新成功，需要重启游戏才能体验最新游戏内容哦!";
      param.textBtnConfirm = "重 启";
      param.textBtnCancel = "稍 后";
      co_await AssetUpdate(urlRoot, version);
    } else {
      param.tip = "版本更新失败，请检查网络环境，稍后再试哦!";
      param.textBtnConfirm = "重 试";
      param.textBtnCancel = "放 弃";
    }
    if (co_await CommonConfirm::ShowConfirmAsync(std::move(param)) != CommonConfirmState::confirm)
      co_return prepared;
    if (prepared == 1) {
      VersionUpdator::Instance().Restart();
      // The run is ending.
      for (;;) co_await Delay(0.033);
    }
  }
}

Task<int> Loading::AssetUpdate(std::string urlRoot, std::string version) {
  for (;;) {
    if (PrefsManager::GetBool(version + "asset")) co_return 1;
    const auto wanted = InitMark::VersionNumber(version);
    const auto builtIn = InitMark::VersionNumber(InitMark::Instance().version);
    if (!wanted || !builtIn || *wanted < *builtIn) co_return -1;
    std::string url = urlRoot;
    if (!url.ends_with('/')) url += '/';
    Utility::downloadURL() = url.append(version).append("/AssetBundles/");
    if (co_await RunContentUpdate() == 1) {
      PrefsManager::SetBool(version + "asset", true);
      PrefsManager::SetString("assetVersion", version);
      co_return 1;
    }
    Events().OnLoadingState.Raise(kMessageOnly, "更新下载失败");
    CommonConfirmParam param{.tip = "资源更新失败，请检查网络环境，稍后再试哦!",
                             .textBtnConfirm = "重 试",
                             .textBtnCancel = "放 弃",
                             .textSize = 32,
                             .textAnchor = TextAnchor::MiddleLeft};
    // Given up, the version is not recorded: its content was never installed, and the next start offers it
    // again.
    if (co_await CommonConfirm::ShowConfirmAsync(std::move(param)) != CommonConfirmState::confirm)
      co_return 0;
  }
}

Task<int> Loading::RunContentUpdate() {
  const Ref<AssetsUpdator> updator = AssetsUpdator::Instance();
  if (!updator) {
    LogError("There is no content updater to run");
    co_return 0;
  }
  // The bar moves from where it stands towards nine tenths.
  const auto report = updator->OnProgress.Add(this, [this](float done) {
    OnLoadingState((1 - progress_ - 0.1f) * done + progress_, "资源更新中...");
  });
  const int result = co_await updator->CheckUpdate();
  if (updator) updator->OnProgress.Remove(report);
  co_return result;
}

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
