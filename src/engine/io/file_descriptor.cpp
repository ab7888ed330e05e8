/*
 * Opens a path so that exec closes it, creating files with mode 0644 less the umask.
 */
#include "engine/io/file_descriptor.h"

#include <fcntl.h>
#include <unistd.h>

namespace engine {

FileDescriptor::FileDescriptor(const std::filesystem::path& path, int flags)
    : fd_(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}

FileDescriptor::~FileDescriptor() {
  if (fd_ >= 0) close(fd_);
}

}  // namespace engine
