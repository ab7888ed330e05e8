/*
 * Unpacks an archive into a folder in two passes over its entries. The first checks names, links
 * and total size without touching the disk's contents; the second creates folders and writes
 * files, stopping at the first failure. Each failure is logged with the entry's name.
 */
#include "engine/core/log.h"
#include "engine/io/file.h"
#include "engine/io/storage.h"
#include "engine/io/zip.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Tests each prefix below the folder: for "a/b" both a and a/b. The folder itself may be a link.
bool PassesThroughLink(fs::path path, const fs::path& name) {
  std::error_code ignored;
  for (const fs::path& part : name) {
    path /= part;
    if (fs::is_symlink(path, ignored)) return true;
  }
  return false;
}

bool StaysInside(const fs::path& folder, const ZipReader::Entry& entry) {
  std::string_view name = entry.name;
  // The slash that marks a folder would otherwise read as an empty last part and be refused.
  if (entry.folder()) name.remove_suffix(1);
  return !entry.special && IsSafeRelativePath(name) && !PassesThroughLink(folder, name);
}

std::error_code Extract(const ZipReader& zip, const ZipReader::Entry& entry, const fs::path& target) {
  std::error_code error;
  if (entry.folder()) {
    fs::create_directories(target, error);
    return error;
  }
  const auto bytes = zip.Read(entry.name);
  if (!bytes) return make_error_code(std::errc::bad_message);
  // A new file, since the one that it replaces may be mapped or running.
  DiskStorage disk;
  error = disk.Remove(target);
  if (!error) error = disk.Write(target, *bytes);
  return error ? error : disk.Sync(target);
}

bool Fail(const ZipReader::Entry& entry, std::string_view reason) {
  LogWarning("Cannot extract {:?}: {}", entry.name, reason);
  return false;
}

}  // namespace

bool ZipReader::ExtractTo(const fs::path& folder, bool overwrite, uint64_t maxTotalSize) const {
  uint64_t room = maxTotalSize;
  for (const Entry& entry : entries_) {
    if (!StaysInside(folder, entry)) return Fail(entry, "it is a link or leaves the folder");
    // Comparing with the room left avoids a sum that could overflow. With a limit of 100, sizes 60
    // and 50 fail at the second, since 50 exceeds the remaining 40.
    if (entry.size > room) return Fail(entry, "the archive is too large");
    room -= entry.size;
  }
  for (const Entry& entry : entries_) {
    const fs::path target = folder / entry.name;
    // An existing target, even a dangling link, is left as it is and does not count as a failure.
    if (!overwrite && DiskStorage().Exists(target)) continue;
    if (const std::error_code error = Extract(*this, entry, target)) return Fail(entry, error.message());
  }
  return true;
}

}  // namespace engine
