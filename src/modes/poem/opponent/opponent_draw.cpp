/*
 * Draws opponents at random without repeats; an emptied list is refilled without the last one
 * drawn, leaving 13 of the 14 to choose from.
 */
#include "modes/poem/opponent/opponent_draw.h"

#include <algorithm>

namespace game::poem {

void OpponentDraw::Refill() { left_.assign(kWives.begin(), kWives.end()); }

int OpponentDraw::Draw(engine::Random& random) {
  if (left_.empty()) {
    Refill();
    std::erase(left_, last_);
  }
  const int index = random.Int(0, static_cast<int>(left_.size()));
  last_ = left_[static_cast<size_t>(index)];
  left_.erase(left_.begin() + index);
  return last_;
}

}  // namespace game::poem
