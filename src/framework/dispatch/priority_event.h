#pragma once

#include "framework/collections/cached_list.h"
#include "framework/common.h"

namespace game {

// Actions that are called highest priority first. Like a Signal, a call walks a snapshot, skips actions whose
// owner has died and ends at the first one that throws.
class PriorityEvent {
 public:
  // Add({this, &Client::Tick})
  void Add(Handler<> action, int priority = 0);
  // Takes away its first addition, whatever the priority.
  void Remove(const Handler<>& action) { handles_.Remove({action}); }
  void Clear() { handles_.Clear(); }
  void Invoke();

 private:
  struct Item {
    Handler<> action;
    int priority = 0;

    bool operator==(const Item& other) const { return action == other.action; }
  };

  CachedList<Item> handles_;
  bool dirty_ = true;
};

}  // namespace game
