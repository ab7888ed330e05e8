#pragma once

#include "framework/common.h"
#include "tutorial/guides/new_touch.h"

namespace game {

class InGame;
class TipBubble;

// After ten seconds without a touch on a level, points at the hint. Every touch before that starts the
// wait again; the first touch after it fades the tip away. It goes with the level screen.
class GuidePlayIdle : public Component {
 public:
  static constexpr char kPath[] = "Guide/PlayIdle";
  static constexpr float kIdleSeconds = 10;

  Ref<TipBubble> tip;

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void OnUpdate() override;
  Routine Run();
  void StartIdleDelay();
  void OnIdle();
  bool ScreenGone() const;

  Ref<InGame> root_;
  NewTouchDetector touch_;
  bool shown_ = false;
  bool ending_ = false;
};

}  // namespace game
