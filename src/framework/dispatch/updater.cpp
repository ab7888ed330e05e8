/*
 * Forwards the scene's update and destroy calls to the Updater's priority lists, through two
 * components on one node under the scene root. PreUpdater fires the early lists and PostUpdater
 * the late ones, after which the queued actions run.
 */
#include "framework/dispatch/updater.h"

#include "engine/scene/scene.h"

namespace game {
namespace {

constexpr char kNodeName[] = "updater";

}  // namespace

void PreUpdater::OnFixedUpdate() {
  if (updater) updater->PreFixedUpdate();
}

void PreUpdater::OnUpdate() {
  if (updater) updater->PreUpdate();
}

void PreUpdater::OnDestroy() {
  if (updater) updater->PreDestroy();
}

void PostUpdater::OnFixedUpdate() {
  if (updater) updater->PostFixedUpdate();
}

void PostUpdater::OnLateUpdate() {
  if (updater) updater->PostUpdate();
}

void PostUpdater::OnDestroy() {
  if (updater) updater->PostDestroy();
}

Updater::Updater() {
  Node& root = Scene::Instance().root();
  Node* existing = root.Find(kNodeName);
  Node& node = existing ? *existing : root.AddChild(kNodeName);
  node.GetOrAdd<PreUpdater>().updater = this;
  proxy = node.GetOrAdd<PostUpdater>();
  proxy->updater = this;
}

void Updater::PostUpdate() {
  // The loop below runs until the queue is empty, so an action queued by another action still runs
  // in this frame.
  OnPostUpdate.Invoke();
  while (const auto action = actions.TryDequeue()) (*action)();
}

void Updater::PreDestroy() {
  OnPreDestroy.Invoke();
  OnPreUpdate.Clear();
  OnPreDestroy.Clear();
}

void Updater::PostDestroy() {
  OnPostDestroy.Invoke();
  OnPostUpdate.Clear();
  OnPostDestroy.Clear();
}

}  // namespace game
