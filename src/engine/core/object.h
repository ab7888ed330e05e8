#pragma once

#include <memory>
#include <vector>

namespace engine {

class TaskState;

// Something that a Ref can point at, and that tasks, tweens and subscriptions can belong to.
class Object {
 public:
  Object() = default;
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // Unwinds the object's tasks and empties every Ref to it. The scene and Singleton() do this before they
  // delete anything. Any other owner whose tasks hold guards on its members calls it from its destructor.
  void Retire();

  const std::shared_ptr<const void>& life() const { return life_; }

 protected:
  enum class Unwinding { Routines, Everything };
  void UnwindTasks(Unwinding which);

 private:
  friend class TaskState;

  std::shared_ptr<const void> life_ = std::make_shared<char>();
  std::vector<std::shared_ptr<TaskState>> tasks_;
};

}  // namespace engine
