#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/io/storage.h"

namespace engine {

// Small settings, flags and stamps that outlive the process. A key holds one value; asking for it as
// another type answers the default.
class Preferences {
 public:
  using Value = std::variant<int, float, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;

  // Loads the file. One that cannot be read is set aside, and the store starts empty.
  Preferences(Storage& storage, std::filesystem::path file);
  // Makes a last attempt to save, even if Save is holding off.
  ~Preferences();
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;

  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  void SetInt(std::string_view key, int value) { Set(key, value); }
  // JSON has no infinity or NaN, so those are kept as 0.
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

  bool HasKey(std::string_view key) const { return values_.contains(key); }
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes if anything changed, and answers whether the file is up to date. Cheap enough for every frame:
  // after a failure it lets more and more calls pass before it tries the disk again.
  bool Save();

 private:
  void Load();
  void Set(std::string_view key, Value value);
  bool MoveUnreadableFileAside();
  void Write();

  Storage& storage_;
  std::filesystem::path file_;
  Values values_;
  bool dirty_ = false;
  bool unreadableFileInPlace_ = false;
  int failures_ = 0;
  int savesToSkip_ = 0;
};

}  // namespace engine
