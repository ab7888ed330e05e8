#pragma once

#include <any>
#include <optional>

#include "framework/common.h"

namespace game {

// What the root component of every window offers. A window closes itself.
class IWindow {
 public:
  virtual bool IsShowGrayBG() const = 0;
  // Fills the window and plays its opening. Touch stays blocked until this ends, so it must not wait for the
  // player.
  virtual Task<> OnShowAsync(std::any args) = 0;

 protected:
  ~IWindow() = default;
};

class WindowBaseWithGrayBg : public Component, public IWindow {
 public:
  bool IsShowGrayBG() const override { return true; }
};

// A window's argument, if it was given one. Throws std::bad_any_cast for one of another type.
template <class T>
std::optional<T> WindowArgument(const std::any& args) {
  return args.has_value() ? std::optional(std::any_cast<T>(args)) : std::nullopt;
}

}  // namespace game
