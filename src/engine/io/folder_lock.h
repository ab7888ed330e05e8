#pragma once

#include <filesystem>
#include <stdexcept>

#include "engine/io/file_descriptor.h"

namespace engine {

// Keeps other copies of the game out of a data folder. The system releases the lock when the process ends
// or replaces itself, so neither a crash nor a restart leaves a stale one.
class FolderLock {
 public:
  // what() is one line, fit to show to the player.
  struct Error : std::runtime_error {
    using runtime_error::runtime_error;
  };

  // Creates the folder if need be. Throws Error when it is in use or cannot be written.
  explicit FolderLock(const std::filesystem::path& folder);

 private:
  FileDescriptor file_;
};

}  // namespace engine
