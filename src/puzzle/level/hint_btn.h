#pragma once

#include <any>

#include "framework/common.h"
#include "ui_toolkit/buttons/hint_nudge.h"

namespace engine {
class Animator;
}

namespace game {

class EventBus;

// Dresses the toolbar's hint button: the hints owned, or a video badge when none is left, and a prompt after
// some idle seconds while videos can still be watched today.
class HintBtn : public Component {
 public:
  using HintState = HintNudge::State;

  Ref<Animator> ani;
  Ref<Node> energyLabel;
  Ref<Node> advertisement;
  Ref<EventBus> eventBus;

  HintState state() const { return nudge_.state(); }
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
  void Show(HintState state);

  HintNudge nudge_;
  bool hasRewardAdTimes = false;
};

}  // namespace game
