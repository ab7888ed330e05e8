#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace game {

// A text that may be left out: null is sent as no pair in a form or query, and as null in JSON.
using Text = std::optional<std::string>;

// A copy of a request's fields, taken when it is sent, in the order they go out. The order is wire data.
//
//   struct PassLevel : Requets::Request<PassLevel> {
//     int uid = 0;
//     Text secret;
//     void DescribeFields(RequestFields& fields) const override { REQUEST_FIELDS(fields, uid, secret); }
//   };
class RequestFields {
 public:
  // Null (an empty Text), a text, a whole number, or a flag.
  using Value = std::variant<std::monostate, std::string, int64_t, bool>;
  struct Entry {
    std::string name;
    Value value;
  };

  // A name given a second time keeps its first place and takes the later value.
  template <class T>
    requires std::same_as<T, std::string> || std::same_as<T, Text> || std::same_as<T, int> ||
             std::same_as<T, int64_t> || std::same_as<T, bool>
  RequestFields& Field(std::string_view name, const T& value) {
    if constexpr (std::same_as<T, Text>) {
      Set(name, value ? Value(*value) : Value());
    } else if constexpr (std::same_as<T, int>) {
      Set(name, Value(int64_t{value}));
    } else {
      Set(name, Value(value));
    }
    return *this;
  }

  // For REQUEST_FIELDS.
  template <class... T>
  RequestFields& Named(std::string_view names, const T&... values) {
    (Field(TakeName(names), values), ...);
    return *this;
  }

  const std::vector<Entry>& entries() const { return entries_; }
  // Null when absent or null.
  const Value* Find(std::string_view name) const;

 private:
  void Set(std::string_view name, Value value);
  static std::string_view TakeName(std::string_view& names);

  std::vector<Entry> entries_;
};

}  // namespace game

// Lists fields under their own names, in the order given.
#define REQUEST_FIELDS(fields, ...) (fields).Named(#__VA_ARGS__, __VA_ARGS__)
