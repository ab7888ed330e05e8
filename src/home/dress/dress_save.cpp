/*
 * Sends the savable picks to the server and, only after it accepts them, copies them into the
 * player's data, tracks them and raises the change event. On failure it shows a toast and leaves
 * the stored makeup untouched.
 */
#include "config/tables/conf_dress.h"
#include "data/player_data.h"
#include "framework/events/game_global.h"
#include "framework/util/common_utils.h"
#include "home/dress/dress.h"
#include "net/requests/progress.h"
#include "platform_bridge/analytics/track_util.h"

namespace game {

// Picks of items not owned are never saved.
Task<bool> Dress::Save() {
  PlayerData& player = PlayerData::Instance();
  // Taken once before the wait, so what is stored below is exactly what was sent.
  const DressChoice::Set savable = choice_.Savable();
  Requets::DecorateMakeup request;
  request.uid = player.uid;
  request.content = DressChoice::Encode(savable);
  if (!co_await CommonUtils::CheckRequest(request, true, true, false)) {
    CommonUtils::ShowToast("保存失败", 1000);
    co_return false;
  }
  if (!player.dress) player.dress.emplace();
  for (const auto& [type, id] : savable) {
    player.dress->makeup[type] = id;
    TrackUtil::Track("dress_use", {{"id", type + "_" + std::to_string(id)}});
  }
  Events().OnLocalDataChanged.Raise();  // What the server holds, kept for an offline start.
  CommonUtils::ShowToast("保存成功", 1000);
  co_return true;
}

}  // namespace game
