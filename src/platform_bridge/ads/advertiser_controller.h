#pragma once

#include "framework/common.h"

namespace game {

// What follows a finished level: a free box for a player who is short of energy or hints, each once a
// day, or after some counted levels the notice that leads to a full-screen ad. Lives on the interface's
// root for the whole run; nothing of it but the two box days is kept.
class AdvertiserController : public Component {
 public:
  static constexpr char kLastEnergyBoxTime[] = "last_energy_box_time";
  static constexpr char kLastTipBoxTime[] = "last_tip_box_time";
  static constexpr char kLastFullVideoTime[] = "lastFullVideoTime";

  Task<> OnFinishOnelevel();
  void OnUnlockOneLevel() { TryForceFullAd(); }
  void OnAdTipShowed() { adTipShowed = true; }

  void CountFullAd();
  Task<bool> TryEnergyBox();
  Task<bool> TryTipBox();
  bool TryFullAd();
  Task<bool> TryForceFullAd();

  int levelPass = 0;
  bool adTipShowed = false;
  int FullStep = 0;

 private:
  void OnCreate() override;
  void OnDestroy() override;
};

}  // namespace game
