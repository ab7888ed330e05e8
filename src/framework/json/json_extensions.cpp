#include "framework/json/json_extensions.h"

#include <nlohmann/json.hpp>

namespace game::JsonExtensions {

std::shared_ptr<const Json> Parse(std::string_view text) {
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
  try {
    return ToJson(value).dump();
  } catch (const Json::exception& error) {
    throw JsonError(error.what());
  }
}

}  // namespace game::JsonExtensions
