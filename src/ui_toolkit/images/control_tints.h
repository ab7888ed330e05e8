#pragma once

#include <optional>

#include "engine/core/color.h"
#include "framework/common.h"

// A control shows its state on one graphic. These spread it over all that the control is made of.
namespace game {

// Passes the tint of its node's graphic on to every graphic below.
class UIColor final : public Component {
 private:
  void OnEnable() override;
  void OnLateUpdate() override;

  // Empty when the tint must be passed on whatever it is.
  std::optional<Color> old_ = kWhite;
};

// Greys every graphic on and below its node while the control there is not interactable.
class UIGray final : public Component {
 private:
  void OnUpdate() override;

  std::optional<bool> old_;
};

}  // namespace game
