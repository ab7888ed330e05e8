#include "data/sync_local.h"

#include "data/data_links.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "framework/events/game_global.h"
#include "framework/time/time_util.h"

namespace game {
namespace {

// Lives with the running engine, so that a restarted game starts with an open gate.
struct SyncState {
  bool dataChangeOpen = true;
};

SyncState& State() { return Singleton<SyncState>(); }
Preferences& Prefs() { return Engine::Instance().preferences(); }

}  // namespace

void MarkLocalDataChanged() { SyncLocal::SetDataChanged(true); }

bool SyncLocal::dataChangeOpen() { return State().dataChangeOpen; }
void SyncLocal::SetDataChangeOpen(bool open) { State().dataChangeOpen = open; }

bool SyncLocal::DataChanged() { return Prefs().GetInt("data_changed") != 0; }

void SyncLocal::SetDataChanged(bool changed) {
  if (!dataChangeOpen()) return;
  Prefs().SetInt("data_changed", changed ? 1 : 0);
  if (!changed) return;
  LogInfo("data changed fire");
  Events().OnLocalDataChanged.Raise();
}

int64_t SyncLocal::TimeDiff() { return TimeUtil::TimeDiff(); }
void SyncLocal::SetTimeDiff(int64_t seconds) { TimeUtil::SetTimeDiff(seconds); }

bool SyncLocal::HasLocalData() { return Prefs().GetString("hasLocalData") == "true"; }

}  // namespace game
