#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// The rewarded videos' day record, "count_time": a 32-bit count and the 64-bit Unix second it was set.
struct VideoRecord {
  int count = 0;
  int64_t time = 0;

  std::string Text() const;
};

// None unless the text is exactly two whole numbers joined by "_".
std::optional<VideoRecord> ReadVideoRecord(std::string_view text);

}  // namespace game
