#pragma once

#include <array>
#include <vector>

#include "engine/core/random.h"

namespace game::poem {

// Who the opponents are: each level of a run brings one not met since the last entrance. A run longer than
// the list starts it over, leaving out the one just met.
class OpponentDraw {
 public:
  static constexpr std::array<int, 14> kWives = {19, 22, 25, 31, 38, 39, 46, 47, 48, 49, 68, 73, 81, 82};

  void Refill();
  int Draw(engine::Random& random);

  const std::vector<int>& left() const { return left_; }

 private:
  std::vector<int> left_;
  int last_ = 0;
};

}  // namespace game::poem
