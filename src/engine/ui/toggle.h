#pragma once

#include <vector>

#include "engine/core/signal.h"
#include "engine/ui/selectable.h"

namespace engine {

class Toggle;

// Keeps at most one of its toggles on.
class ToggleGroup : public Component {
 public:
  // Whether the toggle that is on may be switched off, leaving none.
  bool allowSwitchOff = false;

  void SwitchAllOff();
  void Describe(Fields& fields) override;

 private:
  friend class Toggle;

  void SwitchOffAllBut(const Toggle* kept);

  std::vector<Ref<Toggle>> toggles_;
};

class Toggle : public Selectable {
 public:
  // Raised when the state changes, by a tap or by code.
  Signal<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  ToggleGroup* group() const { return group_.get(); }
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(const PointerEvent&) override;
  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  Ref<ToggleGroup> group_;
  // Parts that show in one state only.
  Ref<Node> whenOn_;
  Ref<Node> whenOff_;
  bool isOn_ = false;
};

}  // namespace engine
