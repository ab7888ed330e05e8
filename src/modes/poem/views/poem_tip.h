#pragma once

#include "framework/common.h"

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
  enum class HintState { Invalid = -1, Normal = 0, Acting = 1 };

  void SetState(HintState newState);
  void RefreshTipCount();
  void OnGameAction();

  HintState state() const { return state_; }
  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDestroy() override;
  void OnUpdate() override;

  Ref<TextEx> labelTipCount;
  Ref<engine::Image> imgVideo;
  Ref<engine::Animator> ani;
  Ref<engine::Image> imgBulb;
  HintState state_ = HintState::Invalid;
  float actionCD = 5;
  bool subscribed_ = false;
};

}  // namespace game
