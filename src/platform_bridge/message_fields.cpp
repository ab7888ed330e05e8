/*
 * Reads the parts of a comma-separated payload: one function cuts the text into fields, the other
 * turns a field into an int.
 */
#include "platform_bridge/message_fields.h"

#include <charconv>

namespace game {

// Empty fields are kept: "a,,b" gives "a", "" and "b". An empty payload gives one empty field, so
// callers may read fields[0] unchecked.
std::vector<std::string> SplitFields(std::string_view payload) {
  std::vector<std::string> fields;
  size_t start = 0;
  for (size_t comma = payload.find(','); comma != std::string_view::npos; comma = payload.find(',', start)) {
    fields.emplace_back(payload.substr(start, comma - start));
    start = comma + 1;
  }
  fields.emplace_back(payload.substr(start));
  return fields;
}

std::optional<int> DecimalCode(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check turns down "12x", where parsing stops after 12. A leading space or plus sign and
  // a number too big for an int fail as well.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace game
