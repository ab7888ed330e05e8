#pragma once

#include "engine/core/singleton.h"

namespace game {

// The run's one T, made at the first read.
template <class T>
struct SingletonProvider {
  static T& Singleton() { return engine::Singleton<T>(); }
};

}  // namespace game
