/*
 * Spends hints and grants hints, diamonds and festival coins. Each change that takes effect flags
 * the data for the sync, and grants stop at the int limits. A spent hint is also reported to the
 * server without holding up the caller.
 */
#include "data/player_data.h"
#include "data/progress/progress_support.h"
#include "data/sync_local.h"
#include "framework/events/game_global.h"
#include "net/requests/progress.h"

namespace game {

bool PlayerData::UseTips() {
  if (tipCnt <= 0) return false;
  tipCnt -= 1;
  // Uses that go unreported pile up: three offline leave 3, and the next successful report sets
  // this to 0.
  usedServerTipCnt += 1;
  SyncLocal::SetDataChanged(true);
  SendUseTip();
  return true;
}

Task<> PlayerData::SendUseTip() {
  if (!progress::Online()) co_return;
  Requets::UseTip request;
  request.uid = GetUidStr();
  const auto context = co_await progress::Exchange(request);
  if (context && progress::LogReport("hint used", *context)) usedServerTipCnt = 0;
}

void PlayerData::AddTipCnt(int count, bool needFire) {
  tipCnt = progress::SaturatingAdd(tipCnt, count);
  SyncLocal::SetDataChanged(true);
  if (needFire) Events().OnTipChanged.Raise();
}

void PlayerData::AddDiamond(int count) {
  diamond = progress::SaturatingAdd(diamond, count);
  SyncLocal::SetDataChanged(true);
  Events().OnGoldChanged.Raise();
}

void PlayerData::AddFestival(int count) {
  // Without festival data the grant is dropped, with no flag and no event.
  if (!festivalInfo) return;
  festivalInfo->coin = progress::SaturatingAdd(festivalInfo->coin, count);
  SyncLocal::SetDataChanged(true);
  Events().OnGoldChanged.Raise();
}

}  // namespace game
