#pragma once

#include <functional>
#include <limits>

#include "framework/dispatch/priority_event.h"
#include "framework/dispatch/safed_queue.h"

namespace game {

class Updater;

// Runs the early lists, before every other component.
class PreUpdater final : public Component {
 public:
  Ref<Updater> updater;

 private:
  int updateOrder() const override { return std::numeric_limits<int>::min(); }
  void OnFixedUpdate() override;
  void OnUpdate() override;
  void OnDestroy() override;
};

// Runs the late lists, after every other component, the tweens and the waiting tasks.
class PostUpdater final : public Component {
 public:
  Ref<Updater> updater;

 private:
  int updateOrder() const override { return std::numeric_limits<int>::max(); }
  void OnFixedUpdate() override;
  void OnLateUpdate() override;
  void OnDestroy() override;
};

// Per-frame calls for code that is not a component.
class Updater final : public Object, private Current<Updater> {
 public:
  // The first call makes it and belongs on the main thread. Later ones may come from any, to reach `actions`.
  static Updater& Instance() { return Exists() ? Current::Instance() : Singleton<Updater>(); }

  Updater();

  PriorityEvent OnPreUpdate;
  PriorityEvent OnPostUpdate;
  PriorityEvent OnPreFixedUpdate;
  PriorityEvent OnPostFixedUpdate;
  PriorityEvent OnPreDestroy;
  PriorityEvent OnPostDestroy;
  // Run on the main thread, right after OnPostUpdate.
  SafedQueue<std::function<void()>> actions;
  // Hosts the routines that last as long as the app. Empty only while the app shuts down.
  Ref<PostUpdater> proxy;

  void PreUpdate() { OnPreUpdate.Invoke(); }
  void PostUpdate();
  void PreFixedUpdate() { OnPreFixedUpdate.Invoke(); }
  void PostFixedUpdate() { OnPostFixedUpdate.Invoke(); }
  void PreDestroy();
  void PostDestroy();

 private:
  friend class Current<Updater>;
};

}  // namespace game
