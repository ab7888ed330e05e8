#pragma once

#include "framework/json/json_codecs.h"

// Reads and writes records (see JsonFields), numbers, enums, texts, lists, sets, maps, optionals and shared
// pointers, nested in any way.
namespace game::JsonExtensions {

// Any of those values, borrowed for one call.
class AnyValue {
 public:
  template <class T>
  AnyValue(const T& value)
      : value_(&value), write_([](Json& json, const void* from) {
          JsonCodec<T>::Write(json, *static_cast<const T*>(from));
        }) {}

  void WriteTo(Json& json) const { write_(json, value_); }

 private:
  const void* value_;
  void (*write_)(Json&, const void*);
};

// Lays `value` over `target`.
// - Members that are absent keep their values, and unknown ones are passed over.
// - Records are filled in place, maps gain or overwrite entries, and lists are replaced whole.
// - Null empties an optional, a pointer, a text, a list or a map, and leaves a plain record alone.
// - A member of the wrong kind or out of range throws JsonError; those before it stay applied.
template <class T>
void Populate(const Json& value, T& target) {
  JsonCodec<T>::Read(value, target);
}

template <class T>
T FromJson(const Json& value) {
  return json_detail::ReadNew<T>(value);
}

// Throws JsonError for a text that is no JSON or is nested too deeply. For all that comes from outside.
std::shared_ptr<const Json> Parse(std::string_view text);

template <class T>
T FromText(std::string_view text) {
  return FromJson<T>(*Parse(text));
}

// Every listed member in its order, empty optionals as null. Throws JsonError for a number that could not be
// read back, such as NaN.
Json ToJson(AnyValue value);
// Compact. Bytes that are not UTF-8 become U+FFFD, so that one broken name cannot stop every save.
std::string ToText(AnyValue value);

}  // namespace game::JsonExtensions
