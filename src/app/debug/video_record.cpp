/*
 * Writes the record as text such as "3_1700000000" and reads it back, refusing the whole text if
 * either half is bad.
 */
#include "app/debug/video_record.h"

#include <charconv>

namespace game {
namespace {

// The entire text must be the number: "12x", " 12", "+12" and values too large for T all give
// nothing.
template <class T>
std::optional<T> Whole(std::string_view text) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::string VideoRecord::Text() const { return std::to_string(count) + "_" + std::to_string(time); }

std::optional<VideoRecord> ReadVideoRecord(std::string_view text) {
  // Splits at the first "_", so "1_2_3" leaves "2_3" as the time and is refused.
  const size_t split = text.find('_');
  if (split == std::string_view::npos) return std::nullopt;
  const auto count = Whole<int>(text.substr(0, split));
  const auto time = Whole<int64_t>(text.substr(split + 1));
  if (!count || !time) return std::nullopt;
  return VideoRecord{*count, *time};
}

}  // namespace game
