/*
 * Runs a child process whose three standard streams are files in memory. The input is written in
 * full before the child starts, and its output is read after it has ended, so no data is pumped
 * while it runs.
 */
#include "content_builder/core/process.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <system_error>

namespace content {
namespace {

void Check(bool succeeded, const char* action) {
  if (!succeeded) throw std::system_error(errno, std::generic_category(), action);
}

// Unlike a pipe this never fills up, so neither side can block the other.
class MemoryFile {
 public:
  // Close-on-exec keeps the original descriptors out of the child; the copies that dup2 makes do
  // not inherit the flag.
  MemoryFile() : descriptor_(memfd_create("stream", MFD_CLOEXEC)) { Check(descriptor_ >= 0, "memfd_create"); }
  MemoryFile(const MemoryFile&) = delete;
  ~MemoryFile() { close(descriptor_); }

  int descriptor() const { return descriptor_; }

  void Write(std::string_view bytes) {
    // pwrite leaves the file offset at 0. The child shares that offset and so reads its input from
    // the start.
    Check(pwrite(descriptor_, bytes.data(), bytes.size(), 0) == std::ssize(bytes), "write");
  }

  std::string Read() const {
    std::string bytes(lseek(descriptor_, 0, SEEK_END), '\0');
    Check(pread(descriptor_, bytes.data(), bytes.size(), 0) == std::ssize(bytes), "read");
    return bytes;
  }

 private:
  int descriptor_;
};

pid_t Spawn(std::vector<std::string>& command, const MemoryFile (&streams)[3]) {
  std::vector<char*> arguments;
  arguments.reserve(command.size() + 1);
  // These pointers borrow from the command, which must stay unchanged until the spawn. The list
  // has to end in a null pointer.
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  for (int i = 0; i < 3; ++i) posix_spawn_file_actions_adddup2(&actions, streams[i].descriptor(), i);
  pid_t child = 0;
  const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawnp returns its error instead of setting errno, so Check does not fit here.
  if (error != 0) throw std::system_error(error, std::generic_category(), "cannot run " + command[0]);
  return child;
}

bool Succeeds(pid_t child) {
  // A wait that a signal interrupts is tried again.
  int status = 0;
  while (waitpid(child, &status, 0) < 0) Check(errno == EINTR, "waitpid");
  // A child killed by a signal counts as failed too.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

std::string RunProgram(std::vector<std::string> command, std::string_view input) {
  MemoryFile streams[3];
  streams[STDIN_FILENO].Write(input);
  if (Succeeds(Spawn(command, streams))) return streams[STDOUT_FILENO].Read();
  std::string complaint = streams[STDERR_FILENO].Read();
  // If nothing but newlines was written, npos + 1 wraps to 0 and the whole text goes.
  complaint.erase(complaint.find_last_not_of('\n') + 1);
  throw std::runtime_error(fmt::format("{} failed: {}", command[0], complaint));
}

}  // namespace content
