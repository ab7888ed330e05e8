#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// Both lists are written with "\n" and read with or without a "\r" before it.
void ForEachLine(std::string_view text, const std::function<void(std::string_view)>& line);

// The download record, "download.txt" in the updated folder: for each bundle's full local path, the version
// whose bytes its staged file holds, or held when it was moved in. A transfer is continued only when this
// names the version wanted.
class Versions {
 public:
  static constexpr char versionFile[] = "download.txt";
  static constexpr char splitKey = '=';

  static std::map<std::string, std::string>& data();

  // Empties the record, then reads the file when there is one.
  static void Load();
  // Answers false when the file cannot be written.
  [[nodiscard]] static bool Save();
  static std::optional<std::string> Get(const std::string& path);
  static void Set(const std::string& path, const std::string& version);
  static void Clear();
};

}  // namespace game
