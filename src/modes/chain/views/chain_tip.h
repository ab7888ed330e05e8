#pragma once

#include "framework/common.h"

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
  enum class HintState { Invalid = -1, Normal = 0, Acting = 1 };
  static constexpr float kIdleSeconds = 5;

  Ref<TextEx> labelTipCount;
  Ref<Image> imgVideo;
  Ref<Animator> ani;

  void OnGameAction();
  void RefreshTipCount();
  void SetState(HintState next);
  HintState state() const { return state_; }
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnUpdate() override;

  HintState state_ = HintState::Invalid;
  float actionCD_ = kIdleSeconds;
};

}  // namespace game
