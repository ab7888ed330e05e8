#pragma once

#include "framework/common.h"
#include "ui_toolkit/buttons/hint_nudge.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

namespace game {

class TextEx;

// The look of a mode's hint button: the tips left, or a video when there are none, and a nudge after five
// seconds without a move. Each mode says whose tips it counts and which events move it.
class TipButton : public Component {
 public:
  using HintState = HintNudge::State;

  void OnGameAction();
  void RefreshTipCount();
  void SetState(HintState next);
  HintState state() const { return nudge_.state(); }
  void Describe(Fields& fields) override;

 protected:
  virtual int TipsLeft() const = 0;
  // Raised on each move of the player.
  virtual Signal<>& Moves() const = 0;
  virtual Signal<>& CountChanges() const = 0;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnUpdate() override;
  void Show(HintState state);

  Ref<TextEx> labelTipCount;
  Ref<Image> imgVideo;
  Ref<Animator> ani;
  // Where a bulb stands for the resting button, the figure comes up only to nudge.
  Ref<Image> imgBulb;
  HintNudge nudge_;
};

}  // namespace game
