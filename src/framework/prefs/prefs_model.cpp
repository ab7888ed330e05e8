/*
 * Turns the store's text into typed lists and back. Reading parses the text, then takes the four
 * lists in turn, checking each value's kind and range before it enters the model; one bad entry
 * refuses the whole text, so a damaged save is never half loaded. Writing builds the same layout
 * from the lists, one object with Key and Value for each entry.
 */
#include "framework/prefs/prefs_model.h"

#include <nlohmann/json.hpp>

#include <limits>

#include "framework/json/json_extensions.h"

namespace game {
namespace {

template <class T>
bool Holds(const Json& value) {
  if constexpr (std::is_same_v<T, std::string>) {
    return value.is_string();
  } else if constexpr (std::is_same_v<T, bool>) {
    return value.is_boolean();
  } else {
    // An int refuses 2.0 and 3000000000, while a float takes the whole number 2. The range is
    // checked here because the later get<T>() would convert a number that does not fit without
    // complaint.
    if (std::is_integral_v<T> ? !value.is_number_integer() : !value.is_number()) return false;
    const double number = value.get<double>();
    return number >= std::numeric_limits<T>::lowest() && number <= std::numeric_limits<T>::max();
  }
}

template <class T>
bool ReadList(const Json& store, const char* name, PrefsModel& model) {
  const auto list = store.find(name);
  if (list == store.end()) return true;
  if (!list->is_array()) return false;
  for (const Json& entry : *list) {
    const auto key = entry.find("Key");
    const auto value = entry.find("Value");
    if (key == entry.end() || value == entry.end() || !key->is_string() || !Holds<T>(*value)) return false;
    // A key that is listed twice keeps its first place and takes the later value.
    model.UpdateOrAddData(key->get<std::string>(), value->get<T>());
  }
  return true;
}

template <class T>
Json WriteList(const PrefsModel& model) {
  // Starts as an array, because a bare Json is null and ReadList would refuse an empty list
  // written that way.
  Json list = Json::array();
  for (const auto& [key, value] : model.items<T>()) list.push_back({{"Key", key}, {"Value", value}});
  return list;
}

std::shared_ptr<const Json> TryParse(std::string_view text) {
  try {
    return JsonExtensions::Parse(text);
  } catch (const JsonError&) {
    return nullptr;
  }
}

}  // namespace

std::optional<PrefsModel> PrefsModel::FromJson(std::string_view text) {
  const std::shared_ptr<const Json> parsed = TryParse(text);
  if (!parsed) return std::nullopt;
  const Json& store = *parsed;
  PrefsModel model;
  const bool sound = store.is_object() && ReadList<std::string>(store, "StringData", model) &&
                     ReadList<int>(store, "IntData", model) && ReadList<float>(store, "FloatData", model) &&
                     ReadList<bool>(store, "BoolData", model);
  return sound ? std::optional(std::move(model)) : std::nullopt;
}

std::string PrefsModel::ToJson() const {
  const Json store = {{"StringData", WriteList<std::string>(*this)},
                      {"IntData", WriteList<int>(*this)},
                      {"FloatData", WriteList<float>(*this)},
                      {"BoolData", WriteList<bool>(*this)}};
  // Bytes that are not valid UTF-8 are replaced, where the default handler would throw.
  return store.dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

bool PrefsModel::HasKey(std::string_view key) const {
  return Has<std::string>(key) || Has<int>(key) || Has<float>(key) || Has<bool>(key);
}

void PrefsModel::DeleteKey(std::string_view key) {
  Delete<std::string>(key);
  Delete<int>(key);
  Delete<float>(key);
  Delete<bool>(key);
}

}  // namespace game
