/*
 * Reads files whole through the disk storage, maps them read-only into memory, and vets relative
 * names before they are joined to a folder.
 */
#include "engine/io/file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>

#include <algorithm>

#include "engine/io/file_descriptor.h"
#include "engine/io/storage.h"

namespace engine {

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  StoredFile file = DiskStorage().Read(path);
  if (file.error) return std::nullopt;
  return std::move(file.bytes);
}

bool IsSafeRelativePath(std::string_view name) {
  if (std::ranges::any_of(name, [](unsigned char c) { return c < ' ' || c == '\\'; })) return false;
  for (;;) {
    const size_t slash = name.find('/');
    const std::string_view part = name.substr(0, slash);
    // An empty part also catches a leading, doubled or trailing slash, so "a/" fails and a
    // folder's name must lose its slash before it is tested.
    if (part.empty() || part == "." || part == "..") return false;
    if (slash == std::string_view::npos) return true;
    name.remove_prefix(slash + 1);
  }
}

std::optional<MappedFile> MappedFile::Open(const std::filesystem::path& path) {
  const FileDescriptor file(path, O_RDONLY);
  struct stat info{};
  if (!file || fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  const auto size = static_cast<size_t>(info.st_size);
  if (size == 0) return MappedFile(nullptr, 0);  // mmap refuses an empty range.
  // The mapping outlives the descriptor, which closes on return.
  void* data = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file.get(), 0);
  if (data == MAP_FAILED) return std::nullopt;
  return MappedFile(static_cast<char*>(data), size);
}

// unique_ptr skips its deleter for a null pointer, so the mapping of an empty file does not reach
// munmap.
void MappedFile::Unmap::operator()(char* data) const { munmap(data, size); }

}  // namespace engine
