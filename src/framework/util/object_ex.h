#pragma once

#include "framework/common.h"

namespace game {

class ObjectEx {
 public:
  // Never given a target. One whose target was destroyed is not null.
  template <class T>
  static bool IsNull(const Ref<T>& object) {
    return !object && !object.dangling();
  }
  template <class T>
  static bool IsNullOrDestroyed(const Ref<T>& object) {
    return !object;
  }
};

}  // namespace game
