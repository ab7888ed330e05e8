#pragma once

#include "engine/scene/component.h"
#include "framework/common.h"

namespace game {

// Saves the player's data at most once a frame after it changed, and on pause and quit; ticks the energy
// refill each second; and checks the clocks with the server when the app comes back. Nothing happens before
// the start-up has verified the data, and nothing is saved once the data has been cleared for good.
class AutoSave : public Component {
 public:
  bool isSyncing() const { return isSyncing_; }

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnPause(bool paused) override;
  void OnQuit() override;

  void Tick();
  // Answers false when the disk refused; the change is then kept for the next try, and the game goes on.
  bool TrySave();
  void DoSave();
  Task<> SyncWhenAppFocus(bool needShowLoading);
  void SetSyncing(bool syncing);

  double nextSecondUpdateTime = 0;  // Real seconds since the start.
  double nextRetryTime = 0;         // After a save that the disk refused.
  bool needHandleData = false;
  bool startHandleData = false;
  bool hasClearUserData = false;
  bool isSyncing_ = false;
};

}  // namespace game
