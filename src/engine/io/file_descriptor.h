#pragma once

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>

namespace engine {

inline std::error_code LastSystemError() { return {errno, std::generic_category()}; }

// Owns an open file. It is never inherited by a program that this one starts.
class FileDescriptor {
 public:
  // `flags` are those of open(2). After a failure the object is false and LastSystemError() says why.
  FileDescriptor(const std::filesystem::path& path, int flags);
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  FileDescriptor& operator=(FileDescriptor&& other) noexcept {
    std::swap(fd_, other.fd_);
    return *this;
  }
  ~FileDescriptor();

  explicit operator bool() const { return fd_ >= 0; }
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace engine
