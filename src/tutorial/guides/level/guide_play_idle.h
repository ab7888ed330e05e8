#pragma once

#include "framework/common.h"
#include "tutorial/guides/level/level_guide.h"

namespace game {

class TipBubble;

// After ten seconds without a touch on a level, points at the hint. Every touch before that starts the
// wait again; the first touch after it fades the tip away. It goes with the level screen.
class GuidePlayIdle : public LevelGuide {
 public:
  static constexpr char kPath[] = "Guide/PlayIdle";
  static constexpr float kIdleSeconds = 10;

  Ref<TipBubble> tip;

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
  Routine Run() override;

 private:
  void OnUpdate() override;
  void StartIdleDelay();
  void OnIdle();

  bool shown_ = false;
};

}  // namespace game
