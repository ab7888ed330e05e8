#pragma once

#include "framework/common.h"
#include "ui_toolkit/buttons/hint_nudge.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

namespace game {
class TextEx;
}

namespace game {

// The face of the tip button: the tips owned, or a video when there are none, and a prompt after a while
// without anything happening.
class PoemTip : public Component {
 public:
  using HintState = HintNudge::State;

  void SetState(HintState newState);
  void RefreshTipCount();
  void OnGameAction();

  HintState state() const { return nudge_.state(); }
  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDestroy() override;
  void OnUpdate() override;
  void Show(HintState state);

  Ref<TextEx> labelTipCount;
  Ref<engine::Image> imgVideo;
  Ref<engine::Animator> ani;
  Ref<engine::Image> imgBulb;
  HintNudge nudge_;
  bool subscribed_ = false;
};

}  // namespace game
