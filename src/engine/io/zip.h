#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Opening reads only the directory, and reading an entry only that entry. For one thread at a time.
class ZipReader {
 public:
  static constexpr uint64_t kMaxEntrySize = uint64_t{256} << 20;
  static constexpr uint64_t kMaxExtractedSize = uint64_t{1} << 30;

  struct Entry {
    std::string name;
    uint64_t size = 0;
    // A link, a device or the like.
    bool special = false;

    bool folder() const { return name.ends_with('/'); }
  };

  // Nothing when the archive is absent or damaged.
  static std::optional<ZipReader> Open(const std::filesystem::path& path);
  static std::optional<ZipReader> FromBytes(std::string bytes);

  ZipReader(ZipReader&&) noexcept;
  ZipReader& operator=(ZipReader&&) noexcept;
  ~ZipReader();

  // In the archive's order.
  std::span<const Entry> entries() const { return entries_; }
  bool Contains(std::string_view name) const;
  // Nothing when the entry is absent, larger than `maxSize`, or fails its checksum.
  std::optional<std::string> Read(std::string_view name, uint64_t maxSize = kMaxEntrySize) const;

  // Writes nothing if any entry is special, would leave the folder or pass through a link in it, or if the
  // sizes add up to more than `maxTotalSize`. A damaged entry or a full disk stops it part of the way, so
  // extract beside what is in use. The reason for a failure is logged.
  [[nodiscard]] bool ExtractTo(const std::filesystem::path& folder, bool overwrite = true,
                               uint64_t maxTotalSize = kMaxExtractedSize) const;

 private:
  struct Archive;

  explicit ZipReader(std::unique_ptr<Archive> archive);
  static std::optional<ZipReader> List(std::unique_ptr<Archive> archive);

  std::unique_ptr<Archive> archive_;
  std::vector<Entry> entries_;
};

// The same entries in the same order always give the same bytes.
class ZipWriter {
 public:
  // For what is compressed already, or must be quick to read.
  static constexpr int kStored = 0;
  static constexpr int kDefaultLevel = 6;

  // `level` runs from kStored to 9.
  void Add(std::string name, std::string bytes, int level = kDefaultLevel);
  // The archive. Throws std::runtime_error if a name was added twice.
  std::string Finish() const;

 private:
  struct Entry {
    std::string name;
    std::string bytes;
    int level;
  };

  std::vector<Entry> entries_;
};

}  // namespace engine
