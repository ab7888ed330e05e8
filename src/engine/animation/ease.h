#pragma once

namespace engine {

// After Linear, each family comes as in, out and in-out; Eased() relies on that order.
// clang-format off
enum class Ease {
  Linear,
  InSine,    OutSine,    InOutSine,
  InQuad,    OutQuad,    InOutQuad,
  InCubic,   OutCubic,   InOutCubic,
  InQuart,   OutQuart,   InOutQuart,
  InQuint,   OutQuint,   InOutQuint,
  InExpo,    OutExpo,    InOutExpo,
  InCirc,    OutCirc,    InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack,    OutBack,    InOutBack,
  InBounce,  OutBounce,  InOutBounce,
};
// clang-format on

// Exactly 0 at 0 and exactly 1 at 1.
float Eased(Ease ease, float t);

}  // namespace engine
