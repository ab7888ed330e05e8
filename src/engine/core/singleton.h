#pragma once

#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "engine/core/current.h"
#include "engine/core/object.h"

namespace engine {

// One address for each type. A type_index would not do: two types of one name, each in an unnamed namespace
// of its own file, compare equal by it.
template <class T>
struct TypeKey {
  static constexpr char id = 0;
};

// Holds the game's one-of-a-kind objects for one run, and destroys them newest first.
class Singletons : public Current<Singletons> {
 public:
  ~Singletons() { Clear(); }

  template <class T>
  T& Get() {
    const std::scoped_lock lock(mutex_);
    const void* key = &TypeKey<T>::id;
    if (const auto found = byType_.find(key); found != byType_.end()) {
      return *static_cast<T*>(found->second);
    }
    const auto made = std::make_shared<T>();
    Object* object = nullptr;
    if constexpr (std::is_base_of_v<Object, T>) object = made.get();
    byType_[key] = made.get();
    entries_.push_back({key, made, object});
    return *made;
  }

  // Ends the singletons' tasks and subscriptions while all of them can still be reached.
  void RetireAll();
  void Clear();

 private:
  struct Entry {
    const void* type;
    std::shared_ptr<void> value;
    Object* object;
  };

  // Lets any thread ask. Recursive, since making one singleton may ask for another.
  std::recursive_mutex mutex_;
  std::vector<Entry> entries_;
  std::unordered_map<const void*, void*> byType_;
};

// The run's one T, made on first use. Static state belongs here, so that a restarted game starts clean.
template <class T>
T& Singleton() {
  return Singletons::Instance().Get<T>();
}

}  // namespace engine
