#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace sandbox {

// A file of one JSON text a line that never grows past its cap. When a line would take it past, the oldest
// lines go until at most half the cap is left, so the file keeps the newest lines and trims seldom.
class JsonLinesFile {
 public:
  using Log = std::function<void(std::string_view)>;

  JsonLinesFile(std::filesystem::path file, std::uintmax_t capBytes, Log log = {});

  // A line longer than half the cap is refused with a warning; a file that cannot be written is skipped.
  void Append(std::string_view line);

  const std::filesystem::path& path() const { return file_; }

 private:
  void Trim(std::uintmax_t keepBytes);
  void Warn(const std::string& text) const;

  std::filesystem::path file_;
  std::uintmax_t cap_;
  std::uintmax_t size_ = 0;
  Log log_;
};

}  // namespace sandbox
