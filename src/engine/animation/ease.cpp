/*
 * Turns a fraction of elapsed time into a fraction of progress along a chosen curve. Only the in
 * form of each family is written out; Eased() mirrors it to get the out and in-out forms.
 */
#include "engine/animation/ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kOvershoot = 1.70158f;

// Four parabolas under one gravity, each a quarter as high as the one before.
float BounceOut(float t) {
  // At t = 0.5, x is 1.375, which falls on the second arc: 0.015625 + 0.75 = 0.765625.
  const float x = t * 2.75f;
  const auto arc = [&](float middle, float depth) { return (x - middle) * (x - middle) + 1 - depth; };
  return x < 1      ? arc(0, 1)
         : x < 2    ? arc(1.5f, 0.25f)
         : x < 2.5f ? arc(2.25f, 0.0625f)
                    : arc(2.625f, 0.015625f);
}

// One entry for each family, in the order of the enum.
constexpr float (*kEaseIn[])(float) = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / 0.3f); },
    [](float t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); },
    [](float t) { return 1 - BounceOut(1 - t); },
};

}  // namespace

float Eased(Ease ease, float t) {
  // The formulas alone miss the ends: InExpo would give 2^-10 at 0.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (ease == Ease::Linear) return t;

  // InOutQuad is 6, so number is 5: entry 5 / 3 = 1 of the table, and form 5 % 3 = 2, in-out.
  const int number = static_cast<int>(ease) - 1;
  const auto in = kEaseIn[number / 3];
  switch (number % 3) {
    case 0: return in(t);
    case 1: return 1 - in(1 - t);
    default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
}

}  // namespace engine
