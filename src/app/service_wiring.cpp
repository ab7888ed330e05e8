/*
 * Connects the services through shared link tables, so that features call each other without
 * including each other. WireServices sets up the network, data and bridge links first, then adds
 * the long-lived components to the UI root, then lets each feature fill in its own links. Most of
 * this only stores functions to be called later.
 */
#include "app/service_wiring.h"

#include "app/ads_wiring.h"
#include "app/analytics_wiring.h"
#include "app/books_wiring.h"
#include "app/box_wiring.h"
#include "app/build_settings.h"
#include "app/cash_bag_wiring.h"
#include "app/chain_wiring.h"
#include "app/challenge_screen_wiring.h"
#include "app/challenge_wiring.h"
#include "app/collection_wiring.h"
#include "app/dress_wiring.h"
#include "app/guides_wiring.h"
#include "app/home_wiring.h"
#include "app/judge_window_wiring.h"
#include "app/judge_wiring.h"
#include "app/lottery_wiring.h"
#include "app/online_wiring.h"
#include "app/poem_wiring.h"
#include "app/puzzle_wiring.h"
#include "app/shop_wiring.h"
#include "app/special_wiring.h"
#include "app/spring_wiring.h"
#include "app/start_up.h"
#include "config/config_mgr.h"
#include "data/auto_save.h"
#include "data/data_links.h"
#include "data/player_data.h"
#include "data/progress/player_config_host.h"
#include "data/progress/progress_links.h"
#include "framework/windows/ui_root.h"
#include "net/http_client.h"
#include "net/login/app_login_manager.h"
#include "net/network_manager.h"
#include "net/requests.h"
#include "platform_bridge/ads/ad_platform_manager.h"
#include "platform_bridge/ads/advertiser_controller.h"
#include "platform_bridge/ads/video_manager.h"
#include "platform_bridge/app_manager.h"
#include "platform_bridge/bridge_links.h"
#include "platform_bridge/native_interface.h"
#include "puzzle/generator/level_thread.h"

namespace game {
namespace {

// The handshake after a resume: the server's time, or none.
Task<std::optional<int64_t>> PingServerTime() {
  const Requets::Ping ping;
  const auto sent = ping.Send();
  // Nothing was sent, so there is no reply to wait for.
  if (!sent) co_return std::nullopt;
  const auto reply = co_await sent->WaitForResponseAsync();
  // The body is read only after an OK code; any other outcome counts as no time.
  if (reply->code != ResponseCode::OK) co_return std::nullopt;
  const auto time = reply->response->find("time");
  // A time that is absent, or is a string or a fraction, also gives none, so get below cannot
  // throw on its type.
  if (time == reply->response->end() || !time->is_number_integer()) co_return std::nullopt;
  co_return time->get<int64_t>();
}

Task<> LogIn(bool forceUpdate) { co_await AppLoginManager::TryCallServer(forceUpdate); }

}  // namespace

void WireServices(const std::string& serverUrl) {
  HttpClient::Instance().Url = serverUrl;
  // A uid of 0 counts as not logged in, the same test with which Loading::OnlineRoad decides to
  // force the login.
  NetworkManager::SetLogin(LogIn, [] { return PlayerData::Instance().uid != 0; });
  ConfigMgr::Instance().SetHost(std::make_shared<PlayerConfigHost>());
  DataLinks& data = DataLinks::Instance();
  data.pingServerTime = PingServerTime;
  data.adResume = AdPlatformManager::onResume;
  data.reqLocalData = NativeInterface::ReqLocalData;
  data.getLegacyWebSave = NativeInterface::GetLegacyWebSave;
  LinkProgressOperations();
  AppManager::SetCommunityGroup(kCommunityGroup);
  BridgeLinks& bridge = BridgeLinks::Instance();
  // The wrapper fixes the signature that the bridge calls, and the result string is handed on
  // unchanged.
  bridge.videoComplete = [](const std::string& result) { VideoManager::OnVideoComplete(result); };
  bridge.track = TrackJson;
  ProgressLinks::Instance().track = TrackJson;
  WireAnalytics();
  // The UI root must exist by now, as it is used without a test. Each call adds both components
  // again, so this function is meant to run once per root.
  UIRoot::instance()->node().Add<AutoSave>();
  UIRoot::instance()->node().Add<AdvertiserController>();
  WireAds();
  // Only stored here. Loading::LoadData runs it after the player's Init and before the save is
  // loaded, and skips it when it is unset, so the wiring has to come before that.
  StartUpLinks::Instance().initLevelMaker = [] { LevelThread::Instance().Init(); };
  WirePuzzle();
  WireCollections();
  WireBox();
  WireShop();
  WireHome();
  WireBooks();
  WireDress();
  WireJudge();
  WireJudgeWindow();
  WireSpecialLevels();
  WireSpring();
  WireChallenge();
  WireChallengeScreen();
  WireLottery();
  WireIdiomChain();
  WireCashBags();
  WireOnline();
  WirePoem();
  // Each of these calls fills links by assignment or registers handlers; a new feature needs its
  // own call in this list to be reachable.
  WireGuides();
}

}  // namespace game
