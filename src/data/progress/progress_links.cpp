/*
 * Holds the one ProgressLinks and points the DataLinks callbacks at the player's data. Each
 * callback looks PlayerData up when it runs, so linking itself does not touch the player.
 */
#include "data/progress/progress_links.h"

#include "data/data_links.h"
#include "data/player_data.h"

namespace game {

ProgressLinks& ProgressLinks::Instance() { return Singleton<ProgressLinks>(); }

void LinkProgressOperations() {
  DataLinks& links = DataLinks::Instance();
  links.checkDressNew = [](int newLevel) { PlayerData::Instance().CheckDressNew(newLevel); };
  links.parseDressData = [](bool notify) { PlayerData::Instance().ParseDressData(notify); };
  links.syncFestivalData = [](bool needRetry) { PlayerData::Instance().SyncFestivalData(needRetry); };
  links.updateEnergy = [] { PlayerData::Instance().UpdateEnergy(); };
}

}  // namespace game
