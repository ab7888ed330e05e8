#pragma once

#include <stdexcept>

namespace engine {

// Gives a part of the running engine its Instance(). The object is an ordinary member of its owner, so
// nothing survives from one engine to the next.
template <class T>
class Current {
 public:
  static T& Instance() {
    if (!current_) throw std::logic_error("no engine is running");
    return static_cast<T&>(*current_);
  }
  static bool Exists() { return current_ != nullptr; }

 protected:
  ~Current() { current_ = nullptr; }

 private:
  // Only T itself can be the current T.
  friend T;
  Current() {
    if (current_) throw std::logic_error("an engine is already running");
    current_ = this;
  }
  Current(const Current&) = delete;
  Current& operator=(const Current&) = delete;

  static inline Current* current_ = nullptr;
};

}  // namespace engine
