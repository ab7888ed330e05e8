#include "engine/scene/scene.h"

#include <algorithm>
#include <utility>

#include "engine/core/failure.h"

namespace engine {

Scene::Scene() { root_.SetActive(true); }

Scene::~Scene() { Clear(); }

void Scene::StartNewcomers() {
  if (unstarted_.empty()) return;
  for (auto& list : ticking_) std::erase_if(list, [](const auto& other) { return !other; });
  // By index: a start may enable further components, which start in this same pass.
  // NOLINTNEXTLINE(modernize-loop-convert): those would invalidate iterators
  for (size_t i = 0; i < unstarted_.size(); ++i) {
    Component* component = unstarted_[i].get();
    if (!component || !component->running_ || std::exchange(component->started_, true)) continue;
    for (auto& list : ticking_) {
      const auto order = [](const Ref<Component>& other) { return other->updateOrder(); };
      list.emplace(std::ranges::upper_bound(list, component->updateOrder(), {}, order), component);
    }
    Contain([&] { component->OnStart(); });
  }
  unstarted_.clear();
}

void Scene::Tick(Component::Tick tick, void (Component::*callback)()) {
  StartNewcomers();
  // The list grows only in StartNewcomers, so it holds still during the walk.
  for (const Ref<Component>& entry : ticking_[tick]) {
    Component* component = entry.get();
    if (component && component->running_) Contain([&] { (component->*callback)(); });
  }
  std::erase_if(ticking_[tick], [&](const auto& entry) { return !entry || entry->idle_[tick]; });
}

template <class Call>
void Scene::Broadcast(Call call) {
  // Nothing is deleted before the sweep, so plain pointers will do.
  for (Component* component : root_.ComponentsBelow(Among::Active)) Contain([&] { call(*component); });
}

void Scene::NotifyPause(bool paused) {
  Broadcast([&](Component& component) { component.OnPause(paused); });
}

void Scene::NotifyQuit() {
  Broadcast([](Component& component) { component.OnQuit(); });
}

void Scene::Sweep() {
  while (!doomedComponents_.empty() || !doomedNodes_.empty()) {
    for (const Ref<Component>& component : std::exchange(doomedComponents_, {})) {
      if (component) Delete(*component);
    }
    for (const Ref<Node>& node : std::exchange(doomedNodes_, {})) {
      if (node) Delete(*node);
    }
  }
}

void Scene::Clear() {
  while (root_.childCount() > 0 || !root_.components().empty()) {
    for (Node& child : root_.children() | std::views::reverse) child.Destroy();
    for (const auto& component : root_.components()) component->DestroyComponent();
    Sweep();
  }
}

void Scene::Delete(Component& component) {
  component.NotifyDestroyed();
  component.Retire();
  auto& siblings = component.node().components_;
  const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
  const std::unique_ptr<Component> last = std::move(*place);
  siblings.erase(place);
}

void Scene::Delete(Node& node) {
  // Farewells come first, while the whole subtree can still be reached. They may add to it or rescue from it.
  for (bool again = true; std::exchange(again, false);) {
    for (Component* component : node.ComponentsBelow(Among::All)) {
      if (component->destroyed_ || !component->node().IsWithin(node)) continue;
      component->NotifyDestroyed();
      again = true;
    }
    for (Node* below : node.Subtree()) below->UnwindTasks(Node::Unwinding::Everything);
  }
  for (Component* component : node.ComponentsBelow(Among::All)) component->Retire();
  for (Node* below : node.Subtree()) below->Retire();
  node.Detach();
}

}  // namespace engine
