/*
 * Keeps each array as one comma-separated text among the string preferences. Setters join the
 * elements; getters split the text in GetStringArray and, for other kinds, parse each piece. One
 * piece of the wrong kind makes the whole read throw std::invalid_argument.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>

#include "framework/prefs/prefs_manager.h"

namespace game {
namespace {

template <class T>
std::string Joined(const std::vector<T>& values) {
  return fmt::format("{}", fmt::join(values, ","));
}

template <class T>
T Parse(std::string text) {
  if constexpr (std::is_same_v<T, bool>) {
    // Accepts the "True" and "False" that SetBoolArray writes. The letter is taken as unsigned
    // because tolower is undefined for negative values.
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    if (text == "true" || text == "false") return text == "true";
  } else {
    T number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole piece must be used up: "12" passes, while "12a", " 12" and an empty piece do not.
    // A number too large for T reports an error too.
    if (error == std::errc() && stop == end) return number;
  }
  throw std::invalid_argument(fmt::format("a saved array holds \"{}\", which is of another kind", text));
}

template <class T>
std::vector<T> ParsedArray(std::string_view key) {
  std::vector<T> values;
  for (const std::string& text : PrefsManager::GetStringArray(key)) values.push_back(Parse<T>(text));
  return values;
}

}  // namespace

void PrefsManager::SetStringArray(Key key, const std::vector<std::string>& values) {
  SetString(key, Joined(values));
}

void PrefsManager::SetIntArray(Key key, const std::vector<int>& values) { SetString(key, Joined(values)); }

void PrefsManager::SetFloatArray(Key key, const std::vector<float>& values) {
  SetString(key, Joined(values));
}

void PrefsManager::SetBoolArray(Key key, const std::vector<bool>& values) {
  std::vector<std::string> words;
  words.reserve(values.size());
  for (const bool value : values) words.emplace_back(value ? "True" : "False");
  SetStringArray(key, words);
}

std::vector<std::string> PrefsManager::GetStringArray(Key key) {
  const std::string text = GetString(key);
  // Without this, an empty text would give one empty element, which the number and bool getters
  // would refuse.
  if (text.empty()) return {};
  // Starts with one element, and each comma opens another: "1,,2" gives "1", "" and "2".
  std::vector<std::string> elements(1);
  for (const char character : text) {
    if (character == ',') {
      elements.emplace_back();
    } else {
      elements.back() += character;
    }
  }
  return elements;
}

std::vector<int> PrefsManager::GetIntArray(Key key) { return ParsedArray<int>(key); }
std::vector<float> PrefsManager::GetFloatArray(Key key) { return ParsedArray<float>(key); }
std::vector<bool> PrefsManager::GetBoolArray(Key key) { return ParsedArray<bool>(key); }

}  // namespace game
