#pragma once

#include <bitset>
#include <memory>

#include "engine/core/ref.h"

namespace engine {

class Fields;
class Node;

// A piece of behaviour on a node. Its life, once the node is first active:
//   OnCreate, OnEnable, OnStart (later, before its first update), the updates, OnDisable, OnDestroy.
// A failure in any of these is logged and ends only that call.
class Component : public Object {
 public:
  Node& node() const { return *node_; }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, and on a node that is active in the scene.
  bool running() const { return running_; }

  // Removes this component alone, at the end of the frame.
  void DestroyComponent();

  // Names what a layout can set and bind. These fields are also what a copy of the node takes along.
  virtual void Describe(Fields&) {}

 protected:
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnQuit() {}

  // Within each kind of update, lower orders run first; equal ones run in the order of their start.
  virtual int updateOrder() const { return 0; }

 private:
  friend class Node;
  friend class Scene;
  friend class Cloner;

  enum Tick { kFixed, kUpdate, kLate, kTickCount };

  // A component that does not override one of these is dropped from that list after its first call.
  virtual void OnFixedUpdate() { idle_.set(kFixed); }
  virtual void OnUpdate() { idle_.set(kUpdate); }
  virtual void OnLateUpdate() { idle_.set(kLate); }

  // Brings the callbacks in line with the node's activity and the enabled flag.
  void Refresh();
  void NotifyDestroyed();

  Node* node_ = nullptr;
  std::unique_ptr<Component> (*factory_)() = nullptr;
  std::bitset<kTickCount> idle_;
  bool enabled_ = true;
  bool created_ = false;
  bool running_ = false;
  bool started_ = false;
  bool destroyed_ = false;
};

using ComponentFactory = std::unique_ptr<Component> (*)();

template <class T>
std::unique_ptr<Component> MakeComponent() {
  return std::make_unique<T>();
}

}  // namespace engine
