/*
 * Turns a decoded form or a JSON body into one list of named values and reads them back by type.
 * The two factories differ in textual_: form values are texts that Long and Bool may parse, while
 * JSON values must already have the right type. The accessors go through Find, which treats a JSON
 * null as absent, and report bad input as Malformed.
 */
#include "sandbox/wire/fields.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <utility>

#include "sandbox/wire/errors.h"

namespace sandbox {
namespace {

using nlohmann::json;

// Nothing the client sends is nested; this only keeps a hostile body from running deep.
constexpr int kMaxDepth = 8;

// The whole text must be used up: "-5" passes, while "12x", " 12", "+12", an empty text and a
// number beyond 64 bits are refused.
int64_t ParseWhole(std::string_view name, const std::string& text) {
  int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end)
    throw Malformed(fmt::format("the field {} is not a whole number", name));
  return value;
}

}  // namespace

Fields Fields::FromForm(const FormPairs& pairs) {
  Fields fields;
  for (const auto& [key, value] : pairs) fields.values_.emplace_back(key, value);
  return fields;
}

Fields Fields::FromJson(std::string_view body) {
  // Runs during parsing, so a deep body is stopped before it is read to its end. Malformed is no
  // json::exception, so it passes the catch below with its own message.
  const json::parser_callback_t bounded = [](int depth, json::parse_event_t, json&) {
    if (depth > kMaxDepth) throw Malformed("a JSON body nested too deep");
    return true;
  };
  json object;
  try {
    object = json::parse(body, bounded);
  } catch (const json::exception&) {
    throw Malformed("a body that is not JSON");
  }
  if (!object.is_object()) throw Malformed("a JSON body that is not an object");
  Fields fields;
  // From here a quoted number stays text: Long refuses "5" in a JSON body but takes it from a
  // form.
  fields.textual_ = false;
  for (const auto& [key, member] : object.items()) {
    // A null member leaves this as monostate. Fractions, arrays and nested objects are refused,
    // even in fields that no handler asks for.
    Value value;
    if (member.is_string())
      value = member.get<std::string>();
    else if (member.is_boolean())
      value = member.get<bool>();
    else if (member.is_number_integer())
      value = member.get<int64_t>();
    else if (!member.is_null())
      throw Malformed(fmt::format("the field {} is neither text, number nor bool", key));
    fields.values_.emplace_back(key, std::move(value));
  }
  return fields;
}

const Fields::Value* Fields::Find(std::string_view name) const {
  for (const auto& [key, value] : values_) {
    if (key == name) return std::holds_alternative<std::monostate>(value) ? nullptr : &value;
  }
  return nullptr;
}

const Fields::Value& Fields::Require(std::string_view name) const {
  if (const Value* value = Find(name)) return *value;
  throw Malformed(fmt::format("the field {} is missing", name));
}

std::string Fields::Text(std::string_view name) const {
  if (const auto* text = std::get_if<std::string>(&Require(name))) return *text;
  throw Malformed(fmt::format("the field {} is not text", name));
}

std::optional<std::string> Fields::OptionalText(std::string_view name) const {
  // Only absence gives nullopt; a field that is present but is not text still throws in Text.
  if (!Find(name)) return std::nullopt;
  return Text(name);
}

int64_t Fields::Long(std::string_view name) const {
  const Value& value = Require(name);
  if (const auto* number = std::get_if<int64_t>(&value)) return *number;
  if (const auto* text = std::get_if<std::string>(&value); text && textual_) return ParseWhole(name, *text);
  throw Malformed(fmt::format("the field {} is not a number", name));
}

std::vector<int> Fields::IntList(std::string_view name) const {
  std::vector<int> numbers;
  const std::string text = OptionalText(name).value_or("");
  // For "3,17" the first pass reads "3" and moves start to 2, the second finds no comma, reads
  // "17" up to the end and moves start to 5, which ends the loop. An empty item, as in "3,,17",
  // throws, but a comma at the very end is accepted.
  for (size_t start = 0; start < text.size();) {
    const size_t end = std::min(text.find(',', start), text.size());
    const std::string_view item = std::string_view(text).substr(start, end - start);
    int number = 0;
    const auto [stop, error] = std::from_chars(item.data(), item.data() + item.size(), number);
    if (error != std::errc() || stop != item.data() + item.size())
      throw Malformed(fmt::format("the field {} is not a list of numbers", name));
    numbers.push_back(number);
    start = end + 1;
  }
  return numbers;
}

int Fields::Int(std::string_view name) const {
  const int64_t value = Long(name);
  // Checked before the cast, which would otherwise change the number silently: 3000000000 fits
  // int64_t but not int.
  if (!std::in_range<int>(value)) throw Malformed(fmt::format("the field {} is out of range", name));
  return static_cast<int>(value);
}

bool Fields::Bool(std::string_view name) const {
  const Value& value = Require(name);
  if (const auto* flag = std::get_if<bool>(&value)) return *flag;
  if (const auto* text = std::get_if<std::string>(&value); text && textual_) {
    // Only these four spellings count; "1" or "TRUE" falls through to the throw.
    if (*text == "True" || *text == "true") return true;
    if (*text == "False" || *text == "false") return false;
  }
  throw Malformed(fmt::format("the field {} is not true or false", name));
}

}  // namespace sandbox
