#include "framework/events/named_events.h"

namespace game {

GameEventHandle NamedEvents::RegisterEvent(std::string_view name, GameEventHandle handler) {
  return eventsMap_[std::string(name)].Add(std::move(handler));
}

void NamedEvents::UnregisterEvent(std::string_view name, const GameEventHandle& handler) {
  const auto entry = eventsMap_.find(name);
  if (entry == eventsMap_.end()) return;
  entry->second.Remove(handler);
  if (entry->second.empty()) eventsMap_.erase(entry);
}

void NamedEvents::FireEvent(std::string_view name, const std::any& payload) const {
  // A handler may erase the entry: the raise holds its own snapshot.
  if (const auto entry = eventsMap_.find(name); entry != eventsMap_.end()) entry->second.Raise(payload);
}

}  // namespace game
