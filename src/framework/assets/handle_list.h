#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace game {

// The live handles of one kind, in the order they were asked for.
template <class T>
class HandleList {
 public:
  using Ptr = std::shared_ptr<T>;

  void Add(Ptr handle) { live_.push_back(std::move(handle)); }
  Ptr Find(const std::string& name) const {
    const auto found = std::ranges::find_if(live_, Named(name));
    return found == live_.end() ? nullptr : *found;
  }

  void Release(T& handle) {
    handle.Release();
    const auto leaving = std::ranges::find_if(unused_, Named(handle.name));
    if (leaving == unused_.end()) return;
    (*leaving)->Unload();
    unused_.erase(leaving);
  }

  // Moves every load along, and unloads what is done and has no holder. `onLeave` hears of each of those at
  // once, so whatever it releases further down the list goes in the same sweep.
  void Sweep(auto onLeave) {
    // By index, and holding the handle: a completion handler may load more, or clear the list.
    for (size_t i = 0; i < live_.size(); ++i) {
      const Ptr handle = live_[i];
      if (handle->Update() || !handle->IsUnused() || !std::erase(live_, handle)) continue;
      unused_.push_back(handle);
      onLeave(*handle);
      --i;
    }
    UnloadAll(unused_);
  }

  // Whoever holds them.
  void UnloadIf(auto condition) {
    for (const Ptr& handle : std::vector(live_)) {
      if (condition(*handle) && std::erase(live_, handle)) handle->Unload();
    }
  }

  void Clear() {
    UnloadAll(live_);
    UnloadAll(unused_);
  }

 private:
  static auto Named(const std::string& name) {
    return [&name](const Ptr& handle) { return handle->name == name; };
  }
  static void UnloadAll(std::vector<Ptr>& handles) {
    for (const Ptr& handle : std::exchange(handles, {})) handle->Unload();
  }

  std::vector<Ptr> live_;
  std::vector<Ptr> unused_;
};

}  // namespace game
