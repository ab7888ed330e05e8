#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace engine {

// A small seeded generator (SplitMix64). The standard distributions differ between libraries; with this one a
// seed means the same game everywhere.
class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed) {}

  uint64_t Next() {
    uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
  }

  // From `min` up to but not including `max`; `min` when that range is empty.
  int Int(int min, int max) {
    if (max <= min) return min;
    return static_cast<int>(min + static_cast<int64_t>(Next() % static_cast<uint64_t>(int64_t{max} - min)));
  }

  // From `min` to `max`, both included.
  float Real(float min = 0, float max = 1) {
    return min + (max - min) * (static_cast<float>(Next() >> 40) / 0xFFFFFF);
  }

  template <class Range>
  void Shuffle(Range& range) {
    using std::swap;
    for (int i = static_cast<int>(std::size(range)) - 1; i > 0; --i) swap(range[i], range[Int(0, i + 1)]);
  }

 private:
  uint64_t state_;
};

}  // namespace engine
