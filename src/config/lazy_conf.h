#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/common.h"
#include "framework/json/json_extensions.h"

namespace game {

namespace lazy_conf_detail {
// The text of a table, or none when the content has no such file.
Task<std::optional<std::string>> LoadText(std::string path);
// "Assets/Res/Configs/wife.json: 3.pro: expected a whole number".
std::string Describe(std::string_view path, std::string_view reason);

// A LazyDictionary or a LazyList: rows kept as text.
template <class T>
concept RowsAsText = requires(T& table) { table.DecodeFromJson(std::string_view(), std::string_view()); };
}  // namespace lazy_conf_detail

// One table of the content. A table that is missing or does not parse leaves an empty T in Value, so that
// every lookup in it answers nothing, and its load answers what went wrong. Each load puts a new T in Value.
template <class T>
class LazyConf {
  static constexpr bool kByRow = lazy_conf_detail::RowsAsText<T>;

 public:
  explicit LazyConf(std::string res, bool optional = false) : res(std::move(res)), optional_(optional) {}

  // Empty until loaded.
  std::shared_ptr<T> Value = std::make_shared<T>();
  // The asset path.
  const std::string res;

  // Decodes the whole table now. Answers "" or the error.
  Task<std::string> Load()
    requires(!kByRow)
  {
    return Run(res, optional_, Value = std::make_shared<T>());
  }
  // Keeps the rows as text for T to decode one by one. Answers "" or the error.
  Task<std::string> LoadLazyDictionary()
    requires kByRow
  {
    return Run(res, optional_, Value = std::make_shared<T>());
  }

  // Answers "" or the error; `into` is left as it was on an error.
  static std::string Decode(std::string_view path, std::string_view text, T& into) {
    try {
      if constexpr (kByRow) {
        into.DecodeFromJson(text, path);
      } else {
        into = JsonExtensions::FromText<T>(text);
      }
      return {};
    } catch (const JsonError& error) {
      return lazy_conf_detail::Describe(path, error.what());
    }
  }

 private:
  // A file that may be absent, such as the level records before any are made, then reads as empty.
  static Task<std::string> Run(std::string path, bool optional, std::shared_ptr<T> into) {
    const auto text = co_await lazy_conf_detail::LoadText(path);
    if (!text) co_return optional ? "" : lazy_conf_detail::Describe(path, "the content has no such file");
    co_return Decode(path, *text, *into);
  }

  bool optional_;
};

}  // namespace game
