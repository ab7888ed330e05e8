#pragma once

#include <utility>

#include "engine/animation/tween.h"
#include "engine/core/color.h"
#include "engine/render/graphic.h"
#include "engine/scene/node.h"

// The everyday tweens. Each has its first argument as its target.
namespace engine {

// Animates whatever `get` and `set` reach, which must live as long as `target`.
template <class T, class Get, class Set>
Tween TweenTo(Object& target, Get get, Set set, T end, float seconds) {
  return Tween(target, seconds, [get = std::move(get), set = std::move(set), end]() -> Tween::Apply {
    return [set, end, start = T(get())](float t) { set(t == 1 ? end : Lerp(start, end, t)); };
  });
}

// Animates a float, Vec2 or Color that is part of `target`.
template <class T>
Tween TweenTo(Object& target, T& value, std::type_identity_t<T> end, float seconds) {
  return TweenTo(target, [&value] { return value; }, [&value](T now) { value = now; }, end, seconds);
}

// Changes nothing: a timer that ends with its target and can be killed.
inline Tween Timer(Object& target, float seconds) { return Tween(target, seconds, nullptr); }

// To an anchored position.
inline Tween MoveTo(Node& node, Vec2 end, float seconds) {
  return TweenTo(node, node.anchoredPosition, end, seconds);
}
inline Tween MoveXTo(Node& node, float x, float seconds) {
  return TweenTo(node, node.anchoredPosition.x, x, seconds);
}
inline Tween MoveYTo(Node& node, float y, float seconds) {
  return TweenTo(node, node.anchoredPosition.y, y, seconds);
}
Tween MoveLocalTo(Node& node, Vec2 end, float seconds);
Tween MoveWorldTo(Node& node, Vec2 end, float seconds);
// Along one axis only: 0 is x and 1 is y.
Tween MoveLocalTo(Node& node, int axis, float end, float seconds);
Tween MoveWorldTo(Node& node, int axis, float end, float seconds);

inline Tween ScaleTo(Node& node, Vec2 end, float seconds) { return TweenTo(node, node.scale, end, seconds); }
inline Tween ScaleTo(Node& node, float end, float seconds) { return ScaleTo(node, {end, end}, seconds); }
inline Tween RotateTo(Node& node, float degrees, float seconds) {
  return TweenTo(node, node.rotation, degrees, seconds);
}
inline Tween ResizeTo(Node& node, Vec2 sizeDelta, float seconds) {
  return TweenTo(node, node.sizeDelta, sizeDelta, seconds);
}
inline Tween FadeTo(Node& node, float alpha, float seconds) {
  return TweenTo(node, node.alpha, alpha, seconds);
}
inline Tween FadeTo(Graphic& graphic, float alpha, float seconds) {
  return TweenTo(graphic, graphic.color.a, alpha, seconds);
}
inline Tween ColorTo(Graphic& graphic, Color end, float seconds) {
  return TweenTo(graphic, graphic.color, end, seconds);
}

// Swings out by `punch` and settles back where it was, `vibrato` swings a second. `elasticity`, from 0 to 1,
// is how far it swings to the other side.
Tween PunchScale(Node& node, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchPosition(Node& node, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Node& node, float degrees, float seconds, int vibrato = 10, float elasticity = 1);

}  // namespace engine
