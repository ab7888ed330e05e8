#pragma once

#include <cstdint>
#include <vector>

#include "framework/common.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

// The energy counter that a screen carries in its layout (Home/EnergyBar): the count, or a sign for infinite
// energy, the time to the next point or "已满", and the membership button. It only shows the energy, which
// the player's data keeps and refills. Changes announced as deltas are applied on the next frame, so a count
// can climb while reward icons land; otherwise it refreshes once a second.
class EnergyBar : public Component {
 public:
  // Where flying energy starts or lands.
  Ref<Image> iconImg;

  // The count shown, which is not always the stored one.
  int energy = 0;
  // Real seconds since the start at which the next timed refresh is due.
  double nextUpdateTime = 0;
  // Deltas waiting for the next frame; a 0 makes the bar read the stored count again.
  std::vector<int> changes;
  // While the resume's sync runs, the bar stands still.
  bool isSyncingFromServer = false;

  void OnEnergyChanged(int add);
  void OnResyncFromServer();
  void OnAppFocusSyncFromServer(bool isSyncing);

  void RefreshBar();
  void InitBtnVIP();
  void UpdateCntLabel();
  void UpdateTimeLabel();
  void UpdateVIP();
  Task<> RefreshVIPUI();
  // The plus control: the membership window, lifetime chosen.
  Task<> OnPlushBtnClick();

  bool isVIP() const { return isVIP_; }
  void setIsVIP(bool value);

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  void OnUpdate() override;

  Ref<Image> imgBg;
  Ref<Label> cntLabel;
  Ref<Node> imgInfinite;
  Ref<Label> timeLabel;
  Ref<Image> btnVIP;
  bool isVIP_ = false;
};

}  // namespace game
