#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

struct StoredFile {
  std::string bytes;
  std::error_code error;

  bool absent() const { return error == std::errc::no_such_file_or_directory; }
  // It is there, or may be, so it must not be overwritten.
  bool unreadable() const { return error && !absent(); }
};

// The primitive steps of keeping a file, behind a seam so that tests can fail each in turn.
// Every step answers its error, which is false on success.
class Storage {
 public:
  using Path = std::filesystem::path;

  virtual ~Storage() = default;

  // True also when the disk will not say, so that nothing is written over in doubt.
  virtual bool Exists(const Path& file) = 0;
  virtual StoredFile Read(const Path& file) = 0;
  // Creates or truncates the file, and creates its folder. Not safe from a power cut until Sync.
  [[nodiscard]] virtual std::error_code Write(const Path& file, std::string_view bytes) = 0;
  [[nodiscard]] virtual std::error_code Sync(const Path& file) = 0;
  // Replaces `to` in one step. Not safe from a power cut until SyncFolder.
  [[nodiscard]] virtual std::error_code Rename(const Path& from, const Path& to) = 0;
  [[nodiscard]] virtual std::error_code SyncFolder(const Path& folder) = 0;
  // Removing a file that is absent succeeds.
  virtual std::error_code Remove(const Path& file) = 0;
};

class DiskStorage final : public Storage {
 public:
  bool Exists(const Path& file) override;
  StoredFile Read(const Path& file) override;
  std::error_code Write(const Path& file, std::string_view bytes) override;
  std::error_code Sync(const Path& file) override;
  std::error_code Rename(const Path& from, const Path& to) override;
  std::error_code SyncFolder(const Path& folder) override;
  std::error_code Remove(const Path& file) override;
};

// Wherever this fails or the power is cut, the file holds all of its old bytes or all of the new.
[[nodiscard]] std::error_code WriteAtomically(Storage& storage, const std::filesystem::path& file,
                                              std::string_view bytes);

// Renames a file that cannot be understood to the first free "<name>.unreadable-<n>" and answers that path.
// After a failure the file is still in place, and the caller must not write over it.
[[nodiscard]] std::optional<std::filesystem::path> SetAside(Storage& storage,
                                                            const std::filesystem::path& file);

}  // namespace engine
