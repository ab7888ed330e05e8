/*
 * Supplies the tweens that need more than a plain field to animate: moves that go through a node's
 * getters and setters, and punches that swing a value and bring it back to rest. Moves hand their
 * accessors to TweenTo, while punches build a Tween whose begin function notes the resting value.
 */
#include "engine/animation/tweens.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

using Getter = Vec2 (Node::*)() const;
using Setter = void (Node::*)(Vec2);

Tween Move(Node& node, Getter get, Setter set, Vec2 end, float seconds) {
  return TweenTo(node, std::bind_front(get, &node), std::bind_front(set, &node), end, seconds);
}

Tween MoveAlong(Node& node, Getter get, Setter set, int axis, float end, float seconds) {
  const auto setAxis = [&node, get, set, axis](float value) {
    // The position is read anew at each step and one axis replaced, so separate tweens can move x
    // and y at once.
    Vec2 position = (node.*get)();
    position[axis] = value;
    (node.*set)(position);
  };
  return TweenTo(node, [&node, get, axis] { return (node.*get)()[axis]; }, setAxis, end, seconds);
}

// A fading wave whose first crest is 1.
float Swing(float t, float swings, float elasticity) {
  // The sine of a multiple of pi is not exactly 0 in floats; this returns the value precisely to
  // rest.
  if (t >= 1) return 0;
  const float wave = std::sin(t * swings * std::numbers::pi_v<float>);
  // With 5 swings the first crest, at t = 0.1, has a fade of 0.9 / 0.9 = 1; the next, at 0.3, has
  // 0.7 / 0.9, about 0.78. At least one swing keeps the divisor at 0.5 or more.
  const float fade = std::min(1.f, (1 - t) / (1 - 0.5f / swings));
  return wave * fade * (wave < 0 ? elasticity : 1);
}

template <class T>
Tween Punch(Node& node, T& value, T punch, float seconds, int vibrato, float elasticity) {
  // A whole number of swings, so the wave ends at a zero crossing: 10 a second for 0.25 s is 2.5,
  // rounded to 3.
  const float swings = std::max(1.f, std::round(static_cast<float>(vibrato) * seconds));
  const auto begin = [=, &value]() -> Tween::Apply {
    return [=, &value, rest = value](float t) { value = rest + punch * Swing(t, swings, elasticity); };
  };
  // Swing shapes the motion itself, and an ease on top would space the crests unevenly.
  return Tween(node, seconds, begin).SetEase(Ease::Linear);
}

}  // namespace

Tween MoveLocalTo(Node& node, Vec2 end, float seconds) {
  return Move(node, &Node::localPosition, &Node::SetLocalPosition, end, seconds);
}

Tween MoveWorldTo(Node& node, Vec2 end, float seconds) {
  return Move(node, &Node::worldPosition, &Node::SetWorldPosition, end, seconds);
}

Tween MoveLocalTo(Node& node, int axis, float end, float seconds) {
  return MoveAlong(node, &Node::localPosition, &Node::SetLocalPosition, axis, end, seconds);
}

Tween MoveWorldTo(Node& node, int axis, float end, float seconds) {
  return MoveAlong(node, &Node::worldPosition, &Node::SetWorldPosition, axis, end, seconds);
}

Tween PunchScale(Node& node, Vec2 punch, float seconds, int vibrato, float elasticity) {
  return Punch(node, node.scale, punch, seconds, vibrato, elasticity);
}

Tween PunchPosition(Node& node, Vec2 punch, float seconds, int vibrato, float elasticity) {
  return Punch(node, node.anchoredPosition, punch, seconds, vibrato, elasticity);
}

Tween PunchRotation(Node& node, float degrees, float seconds, int vibrato, float elasticity) {
  return Punch(node, node.rotation, degrees, seconds, vibrato, elasticity);
}

}  // namespace engine
