/*
 * Rewrites a JSON reply into a broken one of the same general shape, either with values of the
 * wrong type or with whole numbers out of range. Both entry points go through KeepEnvelope, which
 * spares the top-level errcode and errmsg and hands each other value to a recursive rewrite.
 */
#include "sandbox/faults/mangle.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <string_view>

namespace sandbox {
namespace {

using nlohmann::json;

constexpr int kUnknownId = 987654;
constexpr int kNegativeCount = -3;

bool IsEnvelope(std::string_view key) { return key == "errcode" || key == "errmsg"; }

// For example {"n": 5, "ok": true, "list": ["a"]} becomes {"n": "5", "ok": "true", "list": {"0":
// null}}. A null becomes an empty list.
json Wrong(const json& value) {
  if (value.is_object()) {
    json out = json::object();
    for (const auto& [key, item] : value.items()) out[key] = Wrong(item);
    return out;
  }
  if (value.is_array()) {
    json out = json::object();
    for (size_t i = 0; i < value.size(); ++i) out[std::to_string(i)] = Wrong(value[i]);
    return out;
  }
  if (value.is_string()) return nullptr;
  if (value.is_null()) return json::array();
  return value.dump();
}

// Matches anywhere in the lowercased key, so "userId" and "maxLevel" count, and "width" does too.
bool NamesSomething(std::string_view key) {
  std::string lower(key);
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
  constexpr std::array kNames = {"id", "type", "lvl", "level", "rank", "gid", "sid", "tid", "qid"};
  return std::ranges::any_of(kNames,
                             [&](std::string_view name) { return lower.find(name) != std::string::npos; });
}

json OutOfRange(const json& value, bool naming) {
  if (value.is_object()) {
    json out = json::object();
    for (const auto& [key, item] : value.items()) out[key] = OutOfRange(item, NamesSomething(key));
    return out;
  }
  if (value.is_array()) {
    json out = json::array();
    // List items take the verdict of the list's own key: {"ids": [1, 2], "count": 7} becomes
    // {"ids": [987654, 987654], "count": -3}. Fractions, texts and flags stay as they are.
    for (const json& item : value) out.push_back(OutOfRange(item, naming));
    return out;
  }
  if (value.is_number_integer()) return naming ? kUnknownId : kNegativeCount;
  return value;
}

// Change is called with one argument or two, so it needs a default for the key.
template <typename Change>
json KeepEnvelope(const json& envelope, Change change) {
  if (!envelope.is_object()) return change(envelope);
  json out = json::object();
  for (const auto& [key, item] : envelope.items()) out[key] = IsEnvelope(key) ? item : change(item, key);
  return out;
}

}  // namespace

json WithWrongTypes(const json& envelope) {
  return KeepEnvelope(envelope, [](const json& value, std::string_view = {}) { return Wrong(value); });
}

json WithIdsOutOfRange(const json& envelope) {
  return KeepEnvelope(envelope, [](const json& value, std::string_view key = {}) {
    return OutOfRange(value, NamesSomething(key));
  });
}

}  // namespace sandbox
