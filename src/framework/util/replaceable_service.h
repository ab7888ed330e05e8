#pragma once

#include <memory>

#include "engine/core/singleton.h"

namespace game {

// A service of one run that a stand-in or a test may replace. With none installed, a T made by default
// serves, which does nothing.
template <class T>
class ReplaceableService {
 public:
  static T& Get() { return *engine::Singleton<ReplaceableService>().service_; }
  // Null brings back the default.
  static void Install(std::shared_ptr<T> service) {
    engine::Singleton<ReplaceableService>().service_ = service ? std::move(service) : std::make_shared<T>();
  }

 private:
  std::shared_ptr<T> service_ = std::make_shared<T>();
};

}  // namespace game
