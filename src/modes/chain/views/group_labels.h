#pragma once

#include "framework/common.h"

namespace game {

class TextEx;

// Levels completed out of eight.
class IdiomChainGroupLevel : public Component {
 public:
  Ref<TextEx> labelLevel;

  void RefreshLevel();
  void OnStart() override { RefreshLevel(); }
  void OnFinishCurLevel() { RefreshLevel(); }
  void OnQuit() override { RefreshLevel(); }
  void OnFinishAll() { RefreshLevel(); }
  void Describe(Fields& fields) override;
};

// The seconds left of the run's countdown, ticking audibly through the last ten.
class IdiomChainGroupTime : public Component {
 public:
  Ref<TextEx> labelTime;

  void UpdateTimeLabel(int curTotalTime, int totalTime);
  // Silently: also a run's whole time before its countdown runs.
  void ShowTimeLeft(int seconds);
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
};

}  // namespace game
