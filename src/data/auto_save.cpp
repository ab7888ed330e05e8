/*
 * Events only set flags here, and the frame update acts on them: it ticks the energy and saves
 * when a change is waiting. Pausing and quitting save at once, without looking at the change flag
 * or the retry delay. Every save goes through TrySave, which turns a disk error into a later
 * retry.
 */
#include "data/auto_save.h"

#include <optional>
#include <system_error>

#include "data/data_links.h"
#include "data/init_mark.h"
#include "data/player_data.h"
#include "data/sync_local.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "framework/dialogs/waiting.h"
#include "framework/events/game_global.h"
#include "framework/time/time_util.h"

namespace game {
namespace {

// Seconds between a failed save and the next try from OnUpdate.
constexpr double kRetryDelay = 1;

double Now() { return Time::Instance().real(); }

}  // namespace

void AutoSave::OnCreate() {
  GameEvents& events = Events();
  events.OnLocalDataChanged.Add(this, [this] { needHandleData = true; });
  events.OnDataVerified.Add(this, [this] { startHandleData = true; });
  events.OnClearUserData.Add(this, [this] { hasClearUserData = true; });
  hasClearUserData = false;
}

void AutoSave::OnUpdate() {
  // A change made during a sync is not lost: its flag stays set and is handled once the sync ends.
  if (isSyncing_ || !startHandleData) return;
  if (Now() >= nextSecondUpdateTime) {
    // Counted from now, not from the missed time, so a five-second stall gives one tick and not
    // five.
    nextSecondUpdateTime = Now() + 1;
    if (const auto& update = DataLinks::Instance().updateEnergy) update();
  }
  if (needHandleData && Now() >= nextRetryTime) Tick();
}

// Everything changed in one frame goes out in one save.
void AutoSave::Tick() {
  if (TrySave()) needHandleData = false;
}

bool AutoSave::TrySave() {
  try {
    DoSave();
    return true;
  } catch (const std::system_error& error) {
    LogError("The player's data cannot be saved: {}", error.what());
    // Set here as well because a pause or quit can save with no change flagged, and the retry
    // depends on the flag.
    needHandleData = true;
    nextRetryTime = Now() + kRetryDelay;
    return false;
  }
}

void AutoSave::OnPause(bool paused) {
  if (paused) {
    // Raised before the save, so that what the listeners change in the player's data is still
    // written.
    Events().OnGamePause.Raise();
    TrySave();
    return;
  }
  // Not awaited: the resume steps below do not wait for the server's reply.
  SyncWhenAppFocus(/*needShowLoading=*/true);
  if (const auto& resume = DataLinks::Instance().adResume) resume();
  Events().OnGameResume.Raise();
}

void AutoSave::OnQuit() { TrySave(); }

void AutoSave::DoSave() {
  // Returning early counts as success for TrySave, so the change flag is dropped and not retried.
  if (!startHandleData || hasClearUserData) return;
  PlayerData::Instance().SaveToLocal();
  // So that the next login pushes what was played offline.
  if (!InitMark::Instance().hasNetwork) SyncLocal::SetDataChanged(true);
  Engine::Instance().preferences().Save();
}

Task<> AutoSave::SyncWhenAppFocus(bool needShowLoading) {
  // The destructor clears the flag however the coroutine ends, even by an exception; left set, it
  // would stop OnUpdate's saves.
  struct Syncing {
    AutoSave& save;
    explicit Syncing(AutoSave& save) : save(save) { save.SetSyncing(true); }
    ~Syncing() { save.SetSyncing(false); }
  } syncing(*this);
  std::optional<Waiting::Scope> spinner;
  if (needShowLoading) spinner.emplace();
  if (const auto& ping = DataLinks::Instance().pingServerTime) {
    // With no reply the clock stays as it was.
    if (const std::optional<int64_t> serverTime = co_await ping()) TimeUtil::SetServerTime(*serverTime);
  }
}

void AutoSave::SetSyncing(bool syncing) {
  isSyncing_ = syncing;
  Events().OnApplicationFocusSync.Raise(syncing);
}

}  // namespace game
