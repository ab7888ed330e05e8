/*
 * Runs the library's parser and writer, turning its parse errors into JsonError and refusing deep
 * nesting before the library sees the text.
 */
#include "framework/json/json_extensions.h"

#include <nlohmann/json.hpp>

namespace game::JsonExtensions {
namespace {

constexpr int kDeepestNesting = 64;

// The library copies and writes values by recursion, and copies some while it parses.
void CheckNesting(std::string_view text) {
  int depth = 0;
  bool quoted = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char sign = text[i];
    // Skips the escaped character, so in "a\"[" the inner quote does not end the string and the
    // bracket is not counted.
    if (sign == '\\') ++i;
    if (sign == '"') quoted = !quoted;
    if (!quoted) depth += (sign == '[' || sign == '{') - (sign == ']' || sign == '}');
    // 64 open levels pass; the 65th throws.
    if (depth > kDeepestNesting) throw JsonError("the text is nested too deeply");
  }
}

}  // namespace

std::shared_ptr<const Json> Parse(std::string_view text) {
  CheckNesting(text);
  try {
    return std::make_shared<const Json>(Json::parse(text));
  } catch (const Json::exception& error) {
    throw JsonError(error.what());
  }
}

Json ToJson(AnyValue value) {
  Json json;
  value.WriteTo(json);
  return json;
}

std::string ToText(AnyValue value) {
  return ToJson(value).dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

}  // namespace game::JsonExtensions
