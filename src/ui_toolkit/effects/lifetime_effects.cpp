/*
 * Registers small components that scale a node in, destroy a node or switch one off. Two of them
 * offer their action to layouts by name through Describe; the other two act by themselves, from
 * OnEnable or from the Animator's completion signal. They do not depend on one another.
 */
#include "ui_toolkit/effects/lifetime_effects.h"

#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"

namespace game {

REGISTER_COMPONENT(ShowWithScale);
REGISTER_COMPONENT(AnimationAutoDestroyBehaviour);
REGISTER_COMPONENT(Destoryer);
REGISTER_COMPONENT(DisactiveSetter);

void ShowWithScale::OnEnable() {
  // A tween left from an earlier showing would go on writing the scale alongside the new one.
  pop_.Kill();
  node().SetScale(0.6f);
  pop_ = ScaleTo(node(), 1, 0.5f).SetEase(Ease::OutBack);
}

void AnimationAutoDestroyBehaviour::OnStart() {
  node().Require<Animator>().onComplete.Add(this, &AnimationAutoDestroyBehaviour::OnComplete);
}

void AnimationAutoDestroyBehaviour::OnComplete() {
  if (!toDestroy) toDestroy = node();
  toDestroy->Destroy();
}

void AnimationAutoDestroyBehaviour::Describe(Fields& fields) {
  fields.Value("toDestroy", toDestroy);
  fields.Check([this] { node().Require<Animator>(); });
}

void Destoryer::ToDestory() {
  if (!opObject) return;
  opObject->Destroy();
  LogInfo("object destory, object name={}", opObject->name);
}

void Destoryer::Describe(Fields& fields) {
  fields.Value("opObject", opObject);
  fields.Action("ToDestory", this, &Destoryer::ToDestory);
}

Signal<>& DisactiveSetter::onDisactivated() {
  // The local type gives this signal a Singleton of its own, apart from any other Signal<>, and
  // all setters share it.
  struct Disactivated : Signal<> {};
  return Singleton<Disactivated>();
}

void DisactiveSetter::ToDisactive() {
  if (!ToDisactiveObject) return;
  ToDisactiveObject->SetActive(false);
  LogInfo("object set dis active, object name={}", ToDisactiveObject->name);
  onDisactivated().Raise();
}

void DisactiveSetter::Describe(Fields& fields) {
  fields.Value("ToDisactiveObject", ToDisactiveObject);
  fields.Action("ToDisactive", this, &DisactiveSetter::ToDisactive);
}

}  // namespace game
