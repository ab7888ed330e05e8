#pragma once

#include "framework/common.h"
#include "ui_toolkit/buttons/hint_nudge.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

namespace game {

class TextEx;

// The look of the hint button: the hints left, or a video when there are none, and a nudge after five
// seconds without a move.
class IdiomChainTip : public Component {
 public:
  using HintState = HintNudge::State;

  Ref<TextEx> labelTipCount;
  Ref<Image> imgVideo;
  Ref<Animator> ani;

  void OnGameAction();
  void RefreshTipCount();
  void SetState(HintState next);
  HintState state() const { return nudge_.state(); }
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnUpdate() override;
  void Show(HintState state);

  HintNudge nudge_;
};

}  // namespace game
