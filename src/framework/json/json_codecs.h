/*
 * Picks, at compile time, how each C++ type is read from and written to JSON, and builds the codec
 * of a container out of the codecs of its elements. Plain values end in the overloaded Read and
 * Write functions, other integers and enums travel as int64_t, and records go through their
 * JsonFields. Lists, maps, optionals and shared pointers call JsonCodec again for what they hold.
 * The concepts exclude one another where a type would fit several, so that one specialisation
 * matches.
 */
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "framework/json/json_fields.h"

namespace game {

// All that touches the JSON library, so that a record's header compiles without it. Readers throw JsonError.
namespace json_detail {

void Read(const Json& json, bool& value);
void Read(const Json& json, int64_t& value);
void Read(const Json& json, float& value);
void Read(const Json& json, double& value);
void Read(const Json& json, std::string& value);
void Read(const Json& json, Json& value);
void Write(Json& json, bool value);
void Write(Json& json, int64_t value);
void Write(Json& json, float value);
void Write(Json& json, double value);
void Write(Json& json, const std::string& value);
void Write(Json& json, const Json& value);

bool IsNull(const Json& json);
int64_t ParseWhole(std::string_view text);
// Both take null for empty.
void ForEachItem(const Json& array, const std::function<void(const Json&)>& visit);
void ForEachMember(const Json& object, const std::function<void(const std::string&, const Json&)>& visit);

void MakeNull(Json& json);
void MakeArray(Json& json);
void MakeObject(Json& json);
Json& NewItem(Json& array);
Json& MemberOf(Json& object, std::string_view key);

template <class T, class... Any>
concept OneOf = (std::same_as<T, Any> || ...);
template <class T>
concept Plain = OneOf<T, bool, int64_t, float, double, std::string, Json>;
template <class T>
concept Record = requires(T& record, JsonFields& fields) { record.DescribeJson(fields); };
template <class T>
concept Map = !Plain<T> && requires { typename T::mapped_type; };
// A std::string and a std::map also have a value_type and an insert at a position, hence the two
// exclusions. Sets do match, and take the position as a hint.
template <class T>
concept List =
    !Plain<T> && !Map<T> && requires(T& list, T::value_type item) { list.insert(list.end(), item); };

template <class T>
T Narrow(std::integral auto wide) {
  // Compares by value whatever the signs: 300 for a uint8_t throws instead of wrapping to 44, and
  // -1 fits no unsigned type.
  if (!std::in_range<T>(wide)) throw JsonError("the number is out of range");
  return static_cast<T>(wide);
}

template <class T>
T ReadNew(const Json& json) {
  // Starts from the type's defaults, so a record's members that are absent from the JSON keep
  // their initialisers. A throw leaves nothing half read with the caller.
  T value{};
  JsonCodec<T>::Read(json, value);
  return value;
}

// For what is null or else filled in place. A new value is kept only if all of it could be read.
template <class Holder, class T>
struct NullableCodec {
  static void Read(const Json& json, Holder& holder) {
    if (IsNull(json)) return holder.reset();
    // Reads into the value already held, so absent members keep what they had. For a shared
    // pointer, every other owner sees the change.
    if (holder) return JsonCodec<T>::Read(json, *holder);
    if constexpr (std::same_as<Holder, std::optional<T>>) {
      holder = ReadNew<T>(json);
    } else {
      holder = std::make_unique<T>(ReadNew<T>(json));
    }
  }
  static void Write(Json& json, const Holder& holder) {
    holder ? JsonCodec<T>::Write(json, *holder) : MakeNull(json);
  }
};

}  // namespace json_detail

template <json_detail::Plain T>
struct JsonCodec<T> {
  static void Read(const Json& json, T& value) { json_detail::Read(json, value); }
  static void Write(Json& json, const T& value) { json_detail::Write(json, value); }
};

// bool and int64_t are integral as well, so without the exclusion they would match two
// specialisations.
template <class T>
  requires(!json_detail::Plain<T> && (std::integral<T> || std::is_enum_v<T>))
struct JsonCodec<T> {
  using Number = std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;

  static void Read(const Json& json, T& value) {
    // An enum is checked against the range of its underlying type, not against its enumerators:
    // with uint8_t below it, 256 throws.
    value = static_cast<T>(json_detail::Narrow<Number>(json_detail::ReadNew<int64_t>(json)));
  }
  static void Write(Json& json, T value) {
    // A uint64_t above the largest int64_t throws here instead of being written as a negative
    // number.
    json_detail::Write(json, json_detail::Narrow<int64_t>(static_cast<Number>(value)));
  }
};

template <json_detail::Record T>
struct JsonCodec<T> {
  static void Read(const Json& json, T& record) { FieldsOf(record).Read(json); }
  // Describing only takes addresses, and writing only reads through them.
  static void Write(Json& json, const T& record) { FieldsOf(const_cast<T&>(record)).Write(json); }

  // The result holds raw addresses inside `record`, so it must not outlive it. Both callers use it
  // up within one expression.
  static JsonFields FieldsOf(T& record) {
    JsonFields fields;
    record.DescribeJson(fields);
    return fields;
  }
};

template <json_detail::List T>
struct JsonCodec<T> {
  using Item = T::value_type;

  static void Read(const Json& json, T& list) {
    // Collected apart, so that an item that throws leaves `list` untouched. Null visits no items
    // and so empties the list; a set drops duplicates as they are inserted.
    T read;
    json_detail::ForEachItem(
        json, [&](const Json& item) { read.insert(read.end(), json_detail::ReadNew<Item>(item)); });
    list = std::move(read);
  }
  static void Write(Json& json, const T& list) {
    json_detail::MakeArray(json);
    for (const Item& item : list) JsonCodec<Item>::Write(json_detail::NewItem(json), item);
  }
};

// Keys are texts or whole numbers.
template <json_detail::Map T>
struct JsonCodec<T> {
  using Key = T::key_type;
  using Value = T::mapped_type;

  static void Read(const Json& json, T& map) {
    // Only null clears. Otherwise entries are merged: {1: a} that reads {"2": b} ends with both.
    if (json_detail::IsNull(json)) map.clear();
    json_detail::ForEachMember(json, [&](const std::string& key, const Json& value) {
      if constexpr (std::integral<Key>) {
        // The right side of an assignment is evaluated first, so a value that throws does not
        // leave a default entry under its key. Entries read before it stay in the map.
        map[json_detail::Narrow<Key>(json_detail::ParseWhole(key))] = json_detail::ReadNew<Value>(value);
      } else {
        map[key] = json_detail::ReadNew<Value>(value);
      }
    });
  }
  static void Write(Json& json, const T& map) {
    json_detail::MakeObject(json);
    for (const auto& [key, value] : map) {
      if constexpr (std::integral<Key>) {
        JsonCodec<Value>::Write(json_detail::MemberOf(json, std::to_string(key)), value);
      } else {
        JsonCodec<Value>::Write(json_detail::MemberOf(json, key), value);
      }
    }
  }
};

template <class T>
struct JsonCodec<std::optional<T>> : json_detail::NullableCodec<std::optional<T>, T> {};
template <class T>
struct JsonCodec<std::shared_ptr<T>> : json_detail::NullableCodec<std::shared_ptr<T>, T> {};

}  // namespace game
