#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "framework/common.h"
#include "framework/json/json_extensions.h"

namespace game {

namespace lazy_conf_detail {
// The text of a table, or null when the content has no such file. Shared with its asset, not copied: a table
// can be megabytes.
Task<std::shared_ptr<const std::string>> LoadText(std::string path);
// "Assets/Res/Configs/wife.json: 3.pro: expected a whole number".
std::string Describe(std::string_view path, std::string_view reason);
// Runs `decode` on a thread of its own and answers what it answers, a frame or more later.
Task<std::string> OffThread(std::function<std::string()> decode);
// Answers `error` at once.
Task<std::string> Answer(std::string error);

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

  // Decodes the whole table off the game's thread. Answers "" or the error.
  Task<std::string> Load()
    requires(!kByRow)
  {
    return Whole(StartLoad());
  }
  // Keeps the rows as text for T to decode one by one. Answers "" or the error.
  Task<std::string> LoadLazyDictionary()
    requires kByRow
  {
    return Whole(StartLoad());
  }
  // Reads the file, then answers its decoding, under way off the game's thread, so that the caller can read
  // the next file meanwhile. The decoding answers "" or the error once the table is in Value.
  Task<Task<std::string>> StartLoad() { return Read(res, optional_, Value = std::make_shared<T>()); }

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
  static Task<Task<std::string>> Read(std::string path, bool optional, std::shared_ptr<T> into) {
    auto text = co_await lazy_conf_detail::LoadText(path);
    if (!text)
      co_return lazy_conf_detail::Answer(
          optional ? "" : lazy_conf_detail::Describe(path, "the content has no such file"));
    co_return Adopt(std::move(path), std::move(text), std::move(into));
  }
  static Task<std::string> Whole(Task<Task<std::string>> started) { co_return co_await co_await started; }
  // Into a table of its own, which nobody can look at meanwhile; the swap is on the game's thread.
  static Task<std::string> Adopt(std::string path, std::shared_ptr<const std::string> text,
                                 std::shared_ptr<T> into) {
    auto decoded = std::make_shared<T>();
    const std::string error =
        co_await lazy_conf_detail::OffThread([path, text, decoded] { return Decode(path, *text, *decoded); });
    if (error.empty()) *into = std::move(*decoded);
    co_return error;
  }

  bool optional_;
};

}  // namespace game
