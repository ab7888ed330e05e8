#pragma once

#include <string>

#include "engine/core/color.h"
#include "framework/common.h"

namespace engine {
class Image;
}

namespace game {

class OnlyOneClickButton;
class TextEx;

// An on/off switch: a sliding knob between two labels.
class SwitchButton : public Component {
 public:
  // Raised on every write of the state, also one by code and one that changes nothing.
  Signal<bool> onSwitchChange;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  void OnBtnoClick() { SetIsOn(!isOn_); }
  void RefreshUI();

  void Describe(Fields& fields) override;

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

  Color colorSelected;
  Color colorUnselected;
  Ref<TextEx> labelOff;
  Ref<TextEx> labelOn;
  Ref<Image> imgBtn;
  Ref<OnlyOneClickButton> btno;
  std::string strOff;
  std::string strOn;
  bool isOn_ = false;
};

}  // namespace game
