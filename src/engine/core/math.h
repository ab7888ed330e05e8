#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

struct Vec2 {
  float x = 0;
  float y = 0;

  bool operator==(const Vec2&) const = default;
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
  constexpr Vec2 operator*(float k) const { return {x * k, y * k}; }
  constexpr Vec2 operator/(float k) const { return {x / k, y / k}; }
  constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
  constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
  // Axis 0 is x and 1 is y, so that code for rows also serves columns.
  constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
  constexpr float operator[](int axis) const { return axis == 0 ? x : y; }
  float length() const { return std::hypot(x, y); }
};

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

constexpr float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }

struct Rect {
  Vec2 min;
  Vec2 max;

  static constexpr Rect Around(Vec2 center, Vec2 size) { return {center - size / 2, center + size / 2}; }

  bool operator==(const Rect&) const = default;
  constexpr Vec2 size() const { return max - min; }
  constexpr float width() const { return max.x - min.x; }
  constexpr float height() const { return max.y - min.y; }
  constexpr Vec2 center() const { return (min + max) / 2; }
  constexpr bool empty() const { return max.x <= min.x || max.y <= min.y; }
  // The point at a fraction of each side: (0, 0) is `min` and (1, 1) is `max`.
  constexpr Vec2 At(Vec2 fraction) const { return min + size() * fraction; }
  constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
  constexpr Rect Grown(Vec2 margin) const { return {min - margin, max + margin}; }
  constexpr Rect Intersection(const Rect& o) const {
    return {{std::max(min.x, o.min.x), std::max(min.y, o.min.y)},
            {std::min(max.x, o.max.x), std::min(max.y, o.max.y)}};
  }
  constexpr Rect Including(Vec2 p) const {
    return {{std::min(min.x, p.x), std::min(min.y, p.y)}, {std::max(max.x, p.x), std::max(max.y, p.y)}};
  }
};

// Distances from the four sides, in the order that layouts write them.
struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  bool operator==(const Insets&) const = default;
};

// A 2D affine map, held as the images of the two axes and of the origin.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  // Scales, then turns counter-clockwise, then moves.
  static Affine From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cos = std::cos(Radians(degrees));
    const float sin = std::sin(Radians(degrees));
    return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
  }

  constexpr Vec2 MapVector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  constexpr Vec2 Map(Vec2 p) const { return MapVector(p) + origin; }
  constexpr Rect MapBounds(const Rect& r) const {
    const Vec2 corner = Map(r.min);
    return Rect{corner, corner}
        .Including(Map(r.max))
        .Including(Map({r.min.x, r.max.y}))
        .Including(Map({r.max.x, r.min.y}));
  }
  constexpr Affine operator*(const Affine& inner) const {
    return {MapVector(inner.xAxis), MapVector(inner.yAxis), Map(inner.origin)};
  }
  constexpr float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
  // A map that was scaled to nothing has no inverse; it answers one that sends every point to the origin.
  constexpr Affine Inverse() const {
    const float det = determinant();
    if (det == 0) return {{}, {}, {}};
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / det, Vec2{-yAxis.x, xAxis.x} / det, {}};
    inverse.origin = -inverse.MapVector(origin);
    return inverse;
  }
};

}  // namespace engine
