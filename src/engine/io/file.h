#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Nothing when the file is absent or unreadable. Files that hold progress go through Storage, which tells
// the two apart.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Whether a name from outside (a server's list, an archive) names something inside the folder that it is
// joined to: "/"-separated parts, none of them empty, "." or "..", with no backslash or control character.
bool IsSafeRelativePath(std::string_view name);

// A file's bytes, paged in as they are touched. Replace such a file by renaming, never in place.
class MappedFile {
 public:
  static std::optional<MappedFile> Open(const std::filesystem::path& path);

  std::string_view bytes() const { return {data_.get(), data_.get_deleter().size}; }

 private:
  struct Unmap {
    size_t size;
    void operator()(char* data) const;
  };

  MappedFile(char* data, size_t size) : data_(data, Unmap{size}) {}

  std::unique_ptr<char, Unmap> data_;
};

}  // namespace engine
