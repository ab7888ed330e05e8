/*
 * Takes an exclusive lock on a file inside the data folder, after making sure that the folder
 * exists and is writable. The lock lasts as long as the descriptor that the object holds.
 */
#include "engine/io/folder_lock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void ThrowUnwritable(const fs::path& folder, std::error_code error) {
  throw FolderLock::Error(
      fmt::format("cannot write to the data folder {}: {}", folder.string(), error.message()));
}

FileDescriptor OpenLockFile(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) ThrowUnwritable(folder, error);
  // An old lock file opens even in a folder where no save could be renamed.
  if (access(folder.c_str(), W_OK) != 0) ThrowUnwritable(folder, LastSystemError());
  // The file's presence means nothing; the lock on it is what counts, so it can stay behind.
  FileDescriptor file(folder / ".lock", O_RDWR | O_CREAT);
  if (!file) ThrowUnwritable(folder, LastSystemError());
  return file;
}

}  // namespace

FolderLock::FolderLock(const fs::path& folder) : file_(OpenLockFile(folder)) {
  if (flock(file_.get(), LOCK_EX | LOCK_NB) == 0) return;
  // With LOCK_NB, EWOULDBLOCK means that another holder has the lock; other errors are reported as
  // an unwritable folder.
  if (errno != EWOULDBLOCK) ThrowUnwritable(folder, LastSystemError());
  throw Error(fmt::format("another copy of the game is using the data folder {}", folder.string()));
}

}  // namespace engine
