/*
 * Keeps a list of prioritized actions that is sorted only when a call follows an addition.
 */
#include "framework/dispatch/priority_event.h"

#include <utility>

namespace game {

void PriorityEvent::Add(Handler<> action, int priority) {
  // Dropping dead owners' actions here keeps the list from growing with them.
  handles_.RemoveIf([](const Item& item) { return !item.action.alive(); });
  handles_.Add({std::move(action), priority});
  dirty_ = true;
}

void PriorityEvent::Invoke() {
  if (handles_.Count() == 0) return;
  if (std::exchange(dirty_, false)) {
    handles_.Sort([](const Item& a, const Item& b) { return a.priority > b.priority; });
  }
  for (const Item& item : handles_) item.action();
}

}  // namespace game
