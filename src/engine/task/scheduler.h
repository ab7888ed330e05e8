#pragma once

#include <array>
#include <vector>

#include "engine/core/current.h"
#include "engine/core/object.h"
#include "engine/task/wait.h"

namespace engine {

// Wakes waiting tasks, and owns those that belong to the app as a whole.
class Scheduler : public Object, public Current<Scheduler> {
 public:
  ~Scheduler() override;

  // Polls the phase's waits in the order they began. One that begins meanwhile waits for the next run.
  void Run(Wait::Phase phase);
  void UnwindAppTasks() { UnwindTasks(Unwinding::Everything); }
  // Whoever owns them, since an owner may outlive the engine.
  void UnwindWaitingTasks();

 private:
  friend class Wait;

  std::vector<Wait*>& WaitsOf(Wait::Phase phase) { return waits_[static_cast<size_t>(phase)]; }
  void Add(Wait& wait);
  void Remove(Wait& wait);

  // A wait that has ended leaves a null behind, so that a run's indices stay valid.
  std::array<std::vector<Wait*>, 3> waits_;
};

// The owner for tweens and subscriptions that last as long as the app.
inline Object& AppOwner() { return Scheduler::Instance(); }

}  // namespace engine
