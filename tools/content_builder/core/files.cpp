/*
 * Reads, replaces and lists files, turning failed reads and writes into a ContentError that names
 * the file.
 */
#include "content_builder/core/files.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "content_builder/core/content_error.h"
#include "engine/io/file.h"

namespace content {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
  auto bytes = engine::ReadFile(file);
  if (!bytes) throw ContentError(file, 0, "cannot be read");
  return std::move(*bytes);
}

// Nothing is synced: all of it can be built again, and thousands of syncs would be most of the build's time.
void ReplaceFile(const fs::path& file, std::string_view bytes) {
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  // The thread's id keeps two threads that write the same file apart. The temporary lies in the
  // same folder, so the rename stays within one file system and replaces the target in one step.
  const fs::path temporary = fmt::format("{}.{}.tmp", file.string(), gettid());
  std::ofstream stream(temporary, std::ios::binary);
  stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes, so a full disk shows in the stream's state before the rename.
  stream.close();
  if (!stream) throw ContentError(file, 0, "cannot be written");
  fs::rename(temporary, file);
}

bool UpdateFile(const fs::path& file, std::string_view bytes) {
  std::error_code missing;
  // For a missing file the size is the largest possible value, which matches no bytes, so the read
  // is skipped.
  if (fs::file_size(file, missing) == bytes.size() && ReadFile(file) == bytes) return false;
  ReplaceFile(file, bytes);
  return true;
}

std::vector<fs::path> FilesBelow(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const bool wanted = extension.empty() || entry.path().extension() == extension;
    if (wanted && entry.is_regular_file()) files.push_back(entry.path());
  }
  // Directory iteration has no specified order.
  std::ranges::sort(files);
  return files;
}

}  // namespace content
