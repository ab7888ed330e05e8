#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/json/json_extensions.h"

namespace game {

namespace lazy_rows_detail {
// The rows of {"key": "row", ...} in their order, or of ["row", ...]; throw JsonError for any other text.
std::vector<std::pair<std::string, std::string>> ReadTextMembers(std::string_view json);
std::vector<std::string> ReadTextItems(std::string_view json);
// Logs a row that does not decode, naming its table and key.
void LogBadRow(std::string_view table, std::string_view key, const JsonError& error);
void LogRefusedRow(std::string_view table, std::string_view key, std::string_view problem);
}  // namespace lazy_rows_detail

// Takes every row that decodes. A table whose rows must keep rules of their own names a check in its place,
// which answers the first rule that a row breaks.
struct AnyRow {
  template <class V>
  std::optional<std::string> operator()(const V&) const {
    return std::nullopt;
  }
};

// A table whose rows stay JSON text until first asked for: {"key": "{...row...}", ...}.
template <class K, class V, class Check = AnyRow>
class LazyDictionary {
 public:
  // Throws JsonError when the text is not such an object; the table is then as it was.
  void DecodeFromJson(std::string_view json, std::string_view table = {}) {
    std::map<K, std::string> rows;
    for (auto& [key, text] : lazy_rows_detail::ReadTextMembers(json)) rows[KeyOf(key)] = std::move(text);
    raw = std::move(rows);
    datas.clear();
    name_ = table;
  }

  std::vector<K> Keys() const {
    std::vector<K> keys;
    keys.reserve(raw.size());
    for (const auto& entry : raw) keys.push_back(entry.first);
    return keys;
  }
  size_t Count() const { return raw.size(); }

  // The same object at every lookup of a key. A row that does not decode, or that the check refuses, is
  // logged and answers null; it is not kept, so the next lookup tries again.
  std::shared_ptr<V> TryGetValue(const K& key) {
    if (const auto found = datas.find(key); found != datas.end()) return found->second;
    const auto text = raw.find(key);
    if (text == raw.end()) return nullptr;
    try {
      auto row = std::make_shared<V>(JsonExtensions::FromText<V>(text->second));
      if (const auto problem = Check()(*row)) {
        lazy_rows_detail::LogRefusedRow(name_, KeyText(key), *problem);
        return nullptr;
      }
      return datas[key] = std::move(row);
    } catch (const JsonError& error) {
      lazy_rows_detail::LogBadRow(name_, KeyText(key), error);
      return nullptr;
    }
  }

  std::map<K, std::shared_ptr<V>> datas;
  std::map<K, std::string> raw;

 private:
  static K KeyOf(const std::string& key) {
    if constexpr (std::is_same_v<K, std::string>) {
      return key;
    } else {
      try {
        return json_detail::Narrow<K>(json_detail::ParseWhole(key));
      } catch (const JsonError& error) {
        throw error.Within(key);
      }
    }
  }
  static std::string KeyText(const K& key) {
    if constexpr (std::is_same_v<K, std::string>) {
      return key;
    } else {
      return std::to_string(key);
    }
  }

  std::string name_;
};

// A list whose items stay JSON text until first asked for: ["{...item...}", ...].
template <class T, class Check = AnyRow>
class LazyList {
 public:
  // Throws JsonError when the text is not such an array; the list is then as it was.
  void DecodeFromJson(std::string_view json, std::string_view table = {}) {
    raw = lazy_rows_detail::ReadTextItems(json);
    datas.clear();
    name_ = table;
  }

  int Count() const { return static_cast<int>(raw.size()); }

  // Null outside 0 to Count() - 1, and for an item that does not decode or that the check refuses (logged,
  // and tried again next time).
  std::shared_ptr<T> TryGetValue(int index) {
    if (const auto found = datas.find(index); found != datas.end()) return found->second;
    if (index < 0 || index >= Count()) return nullptr;
    try {
      auto item = std::make_shared<T>(JsonExtensions::FromText<T>(raw[static_cast<size_t>(index)]));
      if (const auto problem = Check()(*item)) {
        lazy_rows_detail::LogRefusedRow(name_, std::to_string(index), *problem);
        return nullptr;
      }
      return datas[index] = std::move(item);
    } catch (const JsonError& error) {
      lazy_rows_detail::LogBadRow(name_, std::to_string(index), error);
      return nullptr;
    }
  }

  std::map<int, std::shared_ptr<T>> datas;
  std::vector<std::string> raw;

 private:
  std::string name_;
};

}  // namespace game
