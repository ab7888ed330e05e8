/*
 * Shows and hides the native ad, keeping the `ads` node and the shared isNativeAvailable flag in
 * step with it. OnShowAsync and onNativeAdState both call in here, so the conditions are checked
 * afresh each time.
 */
#include "config/config_mgr.h"
#include "data/channel_data.h"
#include "data/init_mark.h"
#include "data/player_data.h"
#include "engine/core/log.h"
#include "framework/util/game_util.h"
#include "platform_bridge/ads/ad_platform_manager.h"
#include "rewards/finish/finish_ad_frame.h"
#include "rewards/finish/finish_layer.h"
#include "ui_toolkit/screen/logic_screen.h"

// The native feed ad under the level-complete screen.
namespace game {
namespace {

// Without a channel config the placement is empty, which ShowNativeAd takes as having no ad to
// show.
std::string NativePlacement() {
  const ChannelData* channel = InitMark::Instance().channelConfig();
  return channel ? channel->adNativeId : std::string();
}

}  // namespace

void FinishLayer::ShowNativeAd() {
  const OnlineConf& online = ConfigMgr::Instance().GetOnlineConf();
  const std::string placement = NativePlacement();
  LogInfo("ShowNativeAd:{},{}", placement, online.flowLevel);
  if (!InitMark::Instance().isNativeApp || placement.empty()) return;
  // Compares the player's level, not the level just solved. With flowLevel at 30, level 29 gets no
  // ad and level 30 does; zero or less turns the ad off.
  const bool due = online.flowLevel > 0 && PlayerData::Instance().level >= online.flowLevel;
  GameUtil::SetActiveEx(*ads, due);
  if (!due) return;
  // Set again here because hideNativeAd clears it, and an ad may return after being hidden.
  AdPlatformManager::isNativeAvailable() = true;
  const int screenWidth = LogicScreen::rawWidth();
  LogInfo("flow scale: {}", static_cast<double>(screenWidth) / LogicScreen::width());
  AdPlatformManager::showNativeAd(
      placement, FinishAdFrame(online.flowWindow, screenWidth, LogicScreen::rawHeight(), LogicScreen::width(),
                               InitMark::Instance().isAndroid));
}

void FinishLayer::hideNativeAd() {
  AdPlatformManager::hideNativeAd(NativePlacement());
  GameUtil::SetActiveEx(*ads, false);
  AdPlatformManager::isNativeAvailable() = false;
}

}  // namespace game
