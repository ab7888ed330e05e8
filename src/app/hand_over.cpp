/*
 * Carries the loading screen over to the game. HandOver waits for the bar, has ShowHome bring up
 * the first screen, and then passes network changes on to NetworkManager. ShowHome announces the
 * verified data before it asks ShowFirstScreen to choose between the home screen and the first
 * level. The screens are reached through StartUpLinks, whose hooks may be empty.
 */
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/loading.h"
#include "app/start_up.h"
#include "data/init_mark.h"
#include "data/player_data.h"
#include "framework/events/game_global.h"
#include "net/network_manager.h"
#include "platform_bridge/ads/video_manager.h"
#include "platform_bridge/analytics/track_util.h"
#include "platform_bridge/native_interface.h"
#include "platform_bridge/notify/notify.h"

namespace game {
namespace {

constexpr double kBarPoll = 0.033;
constexpr char kEnterGame[] = "进入游戏";

}  // namespace

Task<> Loading::HandOver() {
  while (isTween_) co_await RealDelay(kBarPoll);
  co_await ShowHome();
  // The loading screen stops listening before NetworkManager starts, so no change is handled by
  // both.
  Events().OnNetworkChanged.Remove(this, &Loading::OnNetChange);
  Events().OnNetworkChanged.Add(&NetworkManager::OnReconnect);
  VideoManager::Init();
  // Whatever the road tried before, the network's return is heard as it is from now on.
  if (returnedMeanwhile_ && InitMark::Instance().hasNetwork) NetworkManager::OnReconnect(true);
}

Task<> Loading::ShowHome() {
  PlayerData& player = PlayerData::Instance();
  // Without a network the dress data is parsed here, before a first screen is shown.
  if (!InitMark::Instance().hasNetwork) co_await player.ParseDressData(false);
  Events().OnLoadingState.Raise(1, kEnterGame);
  TrackUtil::Track("login", {{"step", "preload_finish"}});
  GameGlobal::Instance().Notify().Init();
  // The guides are set up before the event below and before the first screen, so they are ready
  // for what these bring.
  if (const auto& initGuides = StartUpLinks::Instance().initGuides) initGuides();
  Events().OnDataVerified.Raise();
  const bool shown = co_await ShowFirstScreen();
  // The userInfo value is itself JSON text; the doubled braces are fmt's escape for single ones,
  // so level 5 gives {"lvl":5}.
  TrackUtil::Track("login", {{"step", "display_scene"},
                             {"enterTime", 1},
                             {"event", R"({"type":9,"id":10000})"},
                             {"userInfo", fmt::format(R"({{"lvl":{}}})", player.level)}});
  Events().OnLoadingState.Remove(this, &Loading::OnLoadingState);
  // With no screen to go to, the full bar and "进入游戏" stay, rather than nothing at all.
  if (shown) node().Destroy();
  NativeInterface::tryStartRealNameAuth();
}

// Whether a screen came up.
Task<bool> Loading::ShowFirstScreen() {
  const StartUpLinks& links = StartUpLinks::Instance();
  PlayerData& player = PlayerData::Instance();
  // A player on level 1 skips the home screen and goes straight into the level, after the unlock
  // has been sent and the cash account updated, if that hook is set. Any other level leads home.
  if (player.level != 1) {
    if (!links.showHome) co_return false;
    co_await links.showHome();
    co_return true;
  }
  co_await player.SendUnlockLevel(1);
  if (links.updateCashAccount) co_await links.updateCashAccount();
  if (!links.showFirstLevel) co_return false;
  co_await links.showFirstLevel();
  co_return true;
}

}  // namespace game
