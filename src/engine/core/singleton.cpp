#include "engine/core/singleton.h"

namespace engine {

void Singletons::RetireAll() {
  // By index: unwinding a task may bring another singleton to life.
  // NOLINTNEXTLINE(modernize-loop-convert): that would invalidate iterators
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (Object* object = entries_[i].object) object->Retire();
  }
}

void Singletons::Clear() {
  while (!entries_.empty()) {
    RetireAll();
    const Entry last = std::move(entries_.back());
    entries_.pop_back();
    byType_.erase(last.type);
  }
}

}  // namespace engine
