/*
 * Implements the storage steps with system calls and builds two safer operations from them. An
 * atomic write goes to a temporary file beside the target, which is synced, renamed over the
 * target and made durable by syncing the folder. Setting aside renames a file to a free numbered
 * name. Both go through the Storage interface, so they work with any implementation of it.
 */
#include "engine/io/storage.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <tuple>

#include "engine/io/file_descriptor.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A bare file name has an empty parent path, which could not be opened for syncing, so it becomes
// the current folder.
fs::path FolderOf(const fs::path& file) { return file.has_parent_path() ? file.parent_path() : "."; }

// fsync accepts a read-only descriptor, which is what lets this serve folders too, as they cannot
// be opened for writing.
std::error_code Flush(const fs::path& path) {
  const FileDescriptor file(path, O_RDONLY);
  if (!file || fsync(file.get()) != 0) return LastSystemError();
  return {};
}

}  // namespace

bool DiskStorage::Exists(const Path& file) {
  std::error_code ignored;
  // The link itself is examined, so a dangling link counts as existing. An error other than
  // absence yields a different type and so also answers true.
  return fs::symlink_status(file, ignored).type() != fs::file_type::not_found;
}

StoredFile DiskStorage::Read(const Path& file) {
  const FileDescriptor in(file, O_RDONLY);
  if (!in) return {.error = LastSystemError()};
  StoredFile result;
  std::array<char, 1 << 16> block;
  // Zero marks the end of the file. An interrupted read is retried, and any other error discards
  // the bytes gathered so far.
  while (const ssize_t count = read(in.get(), block.data(), block.size())) {
    if (count < 0 && errno != EINTR) return {.error = LastSystemError()};
    if (count > 0) result.bytes.append(block.data(), count);
  }
  return result;
}

std::error_code DiskStorage::Write(const Path& file, std::string_view bytes) {
  std::error_code error;
  fs::create_directories(FolderOf(file), error);
  if (error) return error;
  // O_NOFOLLOW makes the open fail if the last part of the path is a link, rather than truncating
  // the link's target.
  const FileDescriptor out(file, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
  if (!out) return LastSystemError();
  while (!bytes.empty()) {
    const ssize_t count = write(out.get(), bytes.data(), bytes.size());
    if (count < 0 && errno != EINTR) return LastSystemError();
    // write may accept fewer bytes than asked, so the loop goes on with the rest.
    if (count > 0) bytes.remove_prefix(count);
  }
  return {};
}

std::error_code DiskStorage::Sync(const Path& file) { return Flush(file); }

std::error_code DiskStorage::Rename(const Path& from, const Path& to) {
  std::error_code error;
  fs::rename(from, to, error);
  return error;
}

std::error_code DiskStorage::SyncFolder(const Path& folder) { return Flush(folder); }

std::error_code DiskStorage::Remove(const Path& file) {
  std::error_code error;
  fs::remove(file, error);
  return error;
}

std::error_code WriteAtomically(Storage& storage, const fs::path& file, std::string_view bytes) {
  const fs::path temporary = file.string() + ".tmp";
  std::error_code error = storage.Write(temporary, bytes);
  // The bytes must be on disk before the rename; otherwise a power cut could leave the new name on
  // an incomplete file.
  if (!error) error = storage.Sync(temporary);
  if (!error) error = storage.Rename(temporary, file);
  // The temporary is gone by now, so there is nothing to remove. An error here means that the new
  // file is in place but may not survive a power cut.
  if (!error) return storage.SyncFolder(FolderOf(file));
  // The failed step's error is the one worth reporting; a leftover temporary is overwritten next time.
  std::ignore = storage.Remove(temporary);
  return error;
}

std::optional<fs::path> SetAside(Storage& storage, const fs::path& file) {
  // Bounded, since on a failing disk every name looks taken.
  for (int n = 1; n <= 10'000; ++n) {
    fs::path aside = fmt::format("{}.unreadable-{}", file.string(), n);
    if (storage.Exists(aside)) continue;
    if (storage.Rename(file, aside)) return std::nullopt;
    return aside;
  }
  return std::nullopt;
}

}  // namespace engine
