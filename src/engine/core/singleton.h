#pragma once

#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/current.h"
#include "engine/core/object.h"

namespace engine {

// Holds the game's one-of-a-kind objects for one run, and destroys them newest first.
class Singletons : public Current<Singletons> {
 public:
  ~Singletons() { Clear(); }

  template <class T>
  T& Get() {
    const std::scoped_lock lock(mutex_);
    if (const auto found = byType_.find(typeid(T)); found != byType_.end()) {
      return *static_cast<T*>(found->second);
    }
    const auto made = std::make_shared<T>();
    Object* object = nullptr;
    if constexpr (std::is_base_of_v<Object, T>) object = made.get();
    byType_[typeid(T)] = made.get();
    entries_.push_back({typeid(T), made, object});
    return *made;
  }

  // Ends the singletons' tasks and subscriptions while all of them can still be reached.
  void RetireAll();
  void Clear();

 private:
  struct Entry {
    std::type_index type;
    std::shared_ptr<void> value;
    Object* object;
  };

  // Lets any thread ask. Recursive, since making one singleton may ask for another.
  std::recursive_mutex mutex_;
  std::vector<Entry> entries_;
  std::unordered_map<std::type_index, void*> byType_;
};

// The run's one T, made on first use. Static state belongs here, so that a restarted game starts clean.
template <class T>
T& Singleton() {
  return Singletons::Instance().Get<T>();
}

}  // namespace engine
