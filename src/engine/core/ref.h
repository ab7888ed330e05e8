#pragma once

#include <concepts>
#include <memory>

#include "engine/core/object.h"

namespace engine {

[[noreturn]] void ThrowEmptyRef();

// A weak handle to an Object: it reads as empty once its target is destroyed.
// Going through an empty one throws, which ends the task or callback at fault instead of the game.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target) {
    if (target) life_ = static_cast<const Object*>(target)->life();
  }
  Ref(T& target) : Ref(&target) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(const Ref<U>& other) : Ref(other.get()) {}

  T* get() const { return life_.expired() ? nullptr : target_; }
  explicit operator bool() const { return !life_.expired(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (life_.expired()) ThrowEmptyRef();
    return *target_;
  }

  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }

  // True when this was given a target, and that target has been destroyed since.
  bool dangling() const { return target_ && life_.expired(); }

 private:
  T* target_ = nullptr;
  std::weak_ptr<const void> life_;
};

}  // namespace engine
