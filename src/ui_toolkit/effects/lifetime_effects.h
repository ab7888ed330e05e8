#pragma once

#include "engine/animation/tween.h"
#include "framework/common.h"

// What a layout attaches to bring a node in or to be rid of it.
namespace game {

// Pops in each time that it is shown.
class ShowWithScale final : public Component {
 private:
  void OnEnable() override;

  Tween pop_;
};

// Destroys `toDestroy`, or else its own node, when the figure on its node first reaches a clip's end.
class AnimationAutoDestroyBehaviour final : public Component {
 public:
  Ref<Node> toDestroy;

  void Describe(Fields& fields) override;

 private:
  void OnStart() override;
  void OnComplete();
};

// For a button or an animation: onClick="ToDestory", onComplete="ToDestory".
class Destoryer final : public Component {
 public:
  Ref<Node> opObject;

  void ToDestory();
  void Describe(Fields& fields) override;
};

// For a button or an animation: onClick="ToDisactive", onEvent="gone=ToDisactive".
class DisactiveSetter final : public Component {
 public:
  Ref<Node> ToDisactiveObject;

  // Raised after any setter has hidden its node. The app lets the home's menu come back on it.
  static Signal<>& onDisactivated();

  void ToDisactive();
  void Describe(Fields& fields) override;
};

}  // namespace game
