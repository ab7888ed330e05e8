/*
 * Reads zip archives through libzip, from a file on disk or from bytes in memory. Both ways of
 * opening end in one listing step that records the name, size and special flag of each entry.
 * Reading finds an entry by name and uses libzip's index for the recorded list too, so that list
 * must keep libzip's order. Failures come back as an empty optional.
 */
#include <sys/stat.h>
#include <zip.h>

#include "engine/io/zip.h"

namespace engine {
namespace {

// Unix systems keep the file mode in the upper 16 bits: 0xA1FF0000 gives type 0xA000, a symbolic
// link, which is special. A mode without a type counts as ordinary, and attributes that cannot be
// read count as special.
bool IsSpecial(zip_t* zip, zip_uint64_t index) {
  zip_uint8_t system = 0;
  zip_uint32_t attributes = 0;
  if (zip_file_get_external_attributes(zip, index, 0, &system, &attributes) != 0) return true;
  const mode_t type = (attributes >> 16) & S_IFMT;
  return system == ZIP_OPSYS_UNIX && type != 0 && type != S_IFREG && type != S_IFDIR;
}

zip_int64_t Locate(zip_t* zip, std::string_view name) {
  return zip_name_locate(zip, std::string(name).c_str(), 0);
}

}  // namespace

struct ZipReader::Archive {
  // The destructor body runs before the members go, so libzip lets go of the archive while `bytes`
  // still exists.
  ~Archive() {
    if (zip) zip_discard(zip);
  }

  // Only for an archive in memory.
  std::string bytes;
  zip_t* zip = nullptr;
};

ZipReader::ZipReader(std::unique_ptr<Archive> archive) : archive_(std::move(archive)) {}
ZipReader::ZipReader(ZipReader&&) noexcept = default;
ZipReader& ZipReader::operator=(ZipReader&&) noexcept = default;
ZipReader::~ZipReader() = default;

std::optional<ZipReader> ZipReader::Open(const std::filesystem::path& path) {
  auto archive = std::make_unique<Archive>();
  archive->zip = zip_open(path.c_str(), ZIP_RDONLY, nullptr);
  return List(std::move(archive));
}

std::optional<ZipReader> ZipReader::FromBytes(std::string bytes) {
  if (bytes.empty()) return std::nullopt;  // libzip would take it for a new archive.
  auto archive = std::make_unique<Archive>();
  archive->bytes = std::move(bytes);
  // libzip only points into the buffer, so the string first moves into the heap object, whose
  // address stays put when the reader is moved.
  zip_source_t* source = zip_source_buffer_create(archive->bytes.data(), archive->bytes.size(), 0, nullptr);
  archive->zip = zip_open_from_source(source, ZIP_RDONLY, nullptr);
  // Opening takes over the source only when it succeeds.
  if (!archive->zip) zip_source_free(source);
  return List(std::move(archive));
}

std::optional<ZipReader> ZipReader::List(std::unique_ptr<Archive> archive) {
  zip_t* zip = archive->zip;
  if (!zip) return std::nullopt;
  ZipReader reader(std::move(archive));
  for (zip_int64_t index = 0; index < zip_get_num_entries(zip, 0); ++index) {
    zip_stat_t info;
    if (zip_stat_index(zip, index, 0, &info) != 0) return std::nullopt;
    reader.entries_.push_back({info.name, info.size, IsSpecial(zip, index)});
  }
  return reader;
}

bool ZipReader::Contains(std::string_view name) const { return Locate(archive_->zip, name) >= 0; }

std::optional<std::string> ZipReader::Read(std::string_view name, uint64_t maxSize) const {
  const zip_int64_t index = Locate(archive_->zip, name);
  // The declared size is checked before it decides how much memory to allocate.
  if (index < 0 || entries_[index].size > maxSize) return std::nullopt;
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive_->zip, index, 0),
                                                                zip_fclose);
  if (!file) return std::nullopt;
  std::string bytes(entries_[index].size, '\0');
  if (zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes)) return std::nullopt;
  // The checksum is compared only on reading past the end, which also exposes a size that lied.
  char beyond;
  // A result of 1 means more data than declared, and -1 a failed read or checksum.
  if (zip_fread(file.get(), &beyond, 1) != 0) return std::nullopt;
  return bytes;
}

}  // namespace engine
