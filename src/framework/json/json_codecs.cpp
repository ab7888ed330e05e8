/*
 * Converts between JSON values and the basic C++ types, and walks or builds arrays and objects for
 * codecs of larger types. A value of the wrong kind or out of range throws a JsonError instead of
 * being bent to fit. The two ForEach functions catch such an error, add the index or key they were
 * at and throw it on, so nested walks build up the path to the bad value.
 */
#include "framework/json/json_codecs.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>

namespace game::json_detail {
namespace {

void Expect(bool holds, std::string_view kind, const Json& found) {
  if (!holds) throw JsonError(fmt::format("expected {}, found {}", kind, found.type_name()));
}

}  // namespace

void Read(const Json& json, bool& value) {
  Expect(json.is_boolean(), "true or false", json);
  value = json.get<bool>();
}

void Read(const Json& json, int64_t& value) {
  // The double serves only for the checks: 2.0 passes and 2.5 does not. The value itself is read
  // from the JSON again below, so 9007199254740993, which a double would round, arrives exact.
  const auto number = ReadNew<double>(json);
  if (number != std::trunc(number)) throw JsonError("expected a whole number");
  // An unsigned number may exceed int64_t, and a fraction type must stay below 2^63 for the
  // conversion to be defined.
  const bool fits = json.is_number_unsigned() ? std::in_range<int64_t>(json.get<uint64_t>())
                                              : json.is_number_integer() || std::abs(number) < 0x1p63;
  if (!fits) throw JsonError("the number is out of range");
  value = json.get<int64_t>();
}

void Read(const Json& json, float& value) {
  // Half a step above the largest float, whose shortest digits also lie a little above it.
  constexpr double kRoundsToInfinity = 0x1.ffffffp127;
  const auto number = ReadNew<double>(json);
  // So 3.4028235e38, slightly above the largest float, is accepted and rounds down to it, while
  // 3.5e38 is refused.
  if (std::abs(number) >= kRoundsToInfinity) throw JsonError("the number is out of range");
  value = static_cast<float>(number);
}

void Read(const Json& json, double& value) {
  Expect(json.is_number(), "a number", json);
  value = json.get<double>();
}

void Read(const Json& json, std::string& value) {
  // Null reads as an empty text, though the booleans and numbers above refuse it.
  Expect(json.is_string() || json.is_null(), "a text", json);
  value = json.is_null() ? "" : json.get<std::string>();
}

void Read(const Json& json, Json& value) { value = json; }

void Write(Json& json, bool value) { json = value; }
void Write(Json& json, int64_t value) { json = value; }
void Write(Json& json, const std::string& value) { json = value; }
void Write(Json& json, const Json& value) { json = value; }

void Write(Json& json, double value) {
  // The library would write null, which no number accepts.
  if (!std::isfinite(value)) throw JsonError("the number is not finite");
  json = value;
}

void Write(Json& json, float value) {
  // Through its shortest digits: widened directly, 0.3 would be written 0.30000001192092896.
  const std::string digits = fmt::to_string(value);
  double wide = 0;
  // An infinite value passes through as "inf" and is refused by the double overload.
  std::from_chars(digits.data(), digits.data() + digits.size(), wide);
  Write(json, wide);
}

bool IsNull(const Json& json) { return json.is_null(); }

int64_t ParseWhole(std::string_view text) {
  int64_t number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  // The whole text must be used up: "-5" is read, while "12a", "+5", an empty text and a number
  // too large for int64_t throw.
  if (error != std::errc() || end != text.end()) throw JsonError("the text is no whole number");
  return number;
}

void ForEachItem(const Json& array, const std::function<void(const Json&)>& visit) {
  // Null counts as an empty array, as its size is 0.
  Expect(array.is_array() || array.is_null(), "an array", array);
  for (size_t i = 0; i < array.size(); ++i) {
    try {
      visit(array[i]);
    } catch (const JsonError& error) {
      throw error.Within(std::to_string(i));
    }
  }
}

void ForEachMember(const Json& object, const std::function<void(const std::string&, const Json&)>& visit) {
  Expect(object.is_object() || object.is_null(), "an object", object);
  for (auto member = object.begin(); member != object.end(); ++member) {
    try {
      visit(member.key(), member.value());
    } catch (const JsonError& error) {
      throw error.Within(member.key());
    }
  }
}

void MakeNull(Json& json) { json = nullptr; }
void MakeArray(Json& json) { json = Json::array(); }
void MakeObject(Json& json) { json = Json::object(); }
// Adds a null to fill in. Fill it before the next call on the same array, which may move the items
// and leave this reference dangling.
Json& NewItem(Json& array) { return array.emplace_back(); }
// A missing key is added with null; an existing one gives its present value.
Json& MemberOf(Json& object, std::string_view key) { return object[std::string(key)]; }

}  // namespace game::json_detail
