#pragma once

#include <nlohmann/json_fwd.hpp>

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "framework/json/json_fields.h"

namespace game {

// One property of an analytics event: a whole number, a 64-bit one, a fraction, a flag, a text or one
// character. An enumeration is accepted only so that it can be reported; the services cannot read one.
class TrackValue {
 public:
  struct Enumeration {
    int64_t value;
  };
  using Kind = std::variant<int, int64_t, double, bool, std::string, char32_t, Enumeration>;

  template <std::same_as<bool> T>
  TrackValue(T flag) : kind_(flag) {}
  template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char32_t>)
  TrackValue(T number) : kind_(Whole(number)) {}
  template <std::floating_point T>
  TrackValue(T number) : kind_(static_cast<double>(number)) {}
  TrackValue(const char* text) : kind_(std::string(text)) {}
  TrackValue(std::string text) : kind_(std::move(text)) {}
  TrackValue(std::string_view text) : kind_(std::string(text)) {}
  // A text that a sender may not have yet goes as the empty text.
  TrackValue(const std::optional<std::string>& text) : kind_(text.value_or("")) {}
  TrackValue(char32_t character) : kind_(character) {}
  template <class T>
    requires std::is_enum_v<T>
  TrackValue(T value) : kind_(Enumeration{static_cast<int64_t>(value)}) {}

  const Kind& kind() const { return kind_; }
  bool isEnum() const { return std::holds_alternative<Enumeration>(kind_); }

  // As the first service takes it: typed. An enumeration goes as its number.
  Json ToJson() const;
  // As the second service takes it: decimal numbers, "True" or "False", the text itself.
  std::string ToText() const;

 private:
  template <class T>
  static Kind Whole(T number) {
    if constexpr (sizeof(T) < sizeof(int) || (std::is_signed_v<T> && sizeof(T) == sizeof(int)))
      return static_cast<int>(number);
    else
      return static_cast<int64_t>(number);
  }

  Kind kind_;
};

// In the order the sender lists them.
using TrackProperties = std::vector<std::pair<std::string, TrackValue>>;

}  // namespace game
