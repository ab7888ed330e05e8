#pragma once

#include <array>
#include <vector>

#include "engine/core/current.h"
#include "engine/scene/node.h"

namespace engine {

// The tree of all live nodes, and the dispatch of their components' callbacks.
class Scene : public Current<Scene> {
 public:
  Scene();
  ~Scene();

  // As large as the view, and centred on the world's origin.
  Node& root() { return root_; }

  void FixedUpdate() { Tick(Component::kFixed, &Component::OnFixedUpdate); }
  void Update() { Tick(Component::kUpdate, &Component::OnUpdate); }
  void LateUpdate() { Tick(Component::kLate, &Component::OnLateUpdate); }
  void NotifyPause(bool paused);
  void NotifyQuit();

  // Carries out the destructions asked for since the last sweep, and those that they cause in turn.
  void Sweep();
  void Clear();

 private:
  friend class Component;
  friend class Node;

  void StartNewcomers();
  void Tick(Component::Tick tick, void (Component::*callback)());
  template <class Call>
  void Broadcast(Call call);
  static void Delete(Component& component);
  static void Delete(Node& node);

  Node root_{"scene"};
  std::vector<Ref<Component>> unstarted_;
  std::array<std::vector<Ref<Component>>, Component::kTickCount> ticking_;
  std::vector<Ref<Component>> doomedComponents_;
  std::vector<Ref<Node>> doomedNodes_;
};

}  // namespace engine
