#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace sandbox {

// The server's one source of chance, seeded by its owner so that a test's run repeats.
class Random {
 public:
  explicit Random(uint64_t seed) : engine_(seed) {}

  // In [0, 1).
  double Unit() { return std::uniform_real_distribution<double>(0, 1)(engine_); }
  // Both ends included.
  int Between(int least, int most) { return std::uniform_int_distribution<int>(least, most)(engine_); }
  // Sixteen hexadecimal digits.
  std::string Token();

 private:
  std::mt19937_64 engine_;
};

}  // namespace sandbox
