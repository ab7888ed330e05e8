/*
 * Keeps a component's callbacks in step with its flags: Refresh starts and stops it, and
 * NotifyDestroyed ends it once, undoing only the steps that were reached.
 */
#include "engine/scene/component.h"

#include "engine/core/failure.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Refresh();
}

// Only queues it; nothing is destroyed here.
void Component::DestroyComponent() { Scene::Instance().doomedComponents_.emplace_back(this); }

void Component::Refresh() {
  if (destroyed_) return;
  if (!created_ && node_->activeInHierarchy()) {
    // Set before the call, so that an OnCreate that calls SetEnabled, and so Refresh again, does
    // not run twice.
    created_ = true;
    Contain([&] { OnCreate(); });
  }
  // Read after OnCreate, which may have switched either off.
  const bool shouldRun = enabled_ && node_->activeInHierarchy();
  if (shouldRun != running_) {
    running_ = shouldRun;
    if (running_ && !started_) Scene::Instance().unstarted_.emplace_back(this);
    Contain([&] { running_ ? OnEnable() : OnDisable(); });
  }
  if (!node_->activeInHierarchy()) UnwindTasks(Unwinding::Routines);
}

void Component::NotifyDestroyed() {
  if (std::exchange(destroyed_, true)) return;
  if (std::exchange(running_, false)) Contain([&] { OnDisable(); });
  if (created_) Contain([&] { OnDestroy(); });
  UnwindTasks(Unwinding::Everything);
}

}  // namespace engine
