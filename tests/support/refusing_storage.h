#pragma once

#include <optional>
#include <system_error>

#include "engine/io/storage.h"

namespace test {

// The real disk, until it is told to refuse: full, every write stops half-way with ENOSPC and the rest of the
// steps work; read-only, every step that would change something fails with EROFS. Reading always works.
class RefusingStorage final : public engine::Storage {
 public:
  void Refuse(std::errc error) { refusal_ = error; }
  void Repair() { refusal_.reset(); }
  // Changing steps refused so far.
  int refused() const { return refused_; }

  bool Exists(const Path& file) override { return disk_.Exists(file); }
  engine::StoredFile Read(const Path& file) override { return disk_.Read(file); }
  std::error_code Write(const Path& file, std::string_view bytes) override {
    if (!refusal_) return disk_.Write(file, bytes);
    if (*refusal_ == std::errc::no_space_on_device) {
      // A full disk takes part of the file; a failure of that part is the answer itself.
      if (const std::error_code partial = disk_.Write(file, bytes.substr(0, bytes.size() / 2)))
        return partial;
    }
    return Refused();
  }
  std::error_code Sync(const Path& file) override { return ReadOnly() ? Refused() : disk_.Sync(file); }
  std::error_code Rename(const Path& from, const Path& to) override {
    return ReadOnly() ? Refused() : disk_.Rename(from, to);
  }
  std::error_code SyncFolder(const Path& folder) override {
    return ReadOnly() ? Refused() : disk_.SyncFolder(folder);
  }
  std::error_code Remove(const Path& file) override { return ReadOnly() ? Refused() : disk_.Remove(file); }

 private:
  bool ReadOnly() const { return refusal_ == std::errc::read_only_file_system; }
  std::error_code Refused() {
    ++refused_;
    return make_error_code(*refusal_);
  }

  engine::DiskStorage disk_;
  std::optional<std::errc> refusal_;
  int refused_ = 0;
};

}  // namespace test
