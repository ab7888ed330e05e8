#pragma once

#include <any>

#include "framework/common.h"

namespace engine {
class Animator;
}

namespace game {

class EventBus;

// Dresses the toolbar's hint button: the hints owned, or a video badge when none is left, and a prompt after
// some idle seconds while videos can still be watched today.
class HintBtn : public Component {
 public:
  enum class HintState { Invalid = -1, Normal = 0, Acting = 1 };
  static constexpr float kIdleSeconds = 5;

  Ref<Animator> ani;
  Ref<Node> energyLabel;
  Ref<Node> advertisement;
  Ref<EventBus> eventBus;

  HintState state() const { return state_; }
  void SetState(HintState newState);
  void OnTipUpdate();
  void SetHasRewardAdTimes();
  void OnGameAction(const std::any& payload);

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void OnUpdate() override;

  HintState state_ = HintState::Invalid;
  float actionCD = kIdleSeconds;
  bool hasRewardAdTimes = false;
};

}  // namespace game
