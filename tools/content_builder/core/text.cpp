/*
 * Splits text and converts between numbers, text and XML without regard to the locale.
 */
#include "content_builder/core/text.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace content {

std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> pieces;
  for (size_t start = text.find_first_not_of(separators); start != text.npos;) {
    const size_t end = text.find_first_of(separators, start);
    // For the last piece end is npos; substr cuts the length to what is left, and the next search
    // from npos ends the loop.
    pieces.push_back(text.substr(start, end - start));
    start = text.find_first_not_of(separators, end);
  }
  return pieces;
}

std::optional<double> ToNumber(std::string_view text) {
  double number = 0;
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, number);
  // "12px" stops before the end, and from_chars accepts "inf" and "nan", so each needs its own
  // test.
  if (result.ec != std::errc{} || result.ptr != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

std::string FormatNumber(double number) {
  std::string text = fmt::format("{:.5f}", number);
  // The five decimals guarantee a point, so 100 becomes "100." and then "100", keeping its own
  // zeros.
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  // A tiny negative such as -0.000001 is rounded to "-0".
  return text == "-0" ? "0" : text;
}

std::string EscapeXml(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

}  // namespace content
