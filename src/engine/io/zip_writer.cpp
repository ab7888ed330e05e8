/*
 * Packs entries gathered in memory into a zip archive returned as a string. Adding only stores the
 * data; finishing builds the whole archive in a libzip memory buffer and leaves the entries as
 * they were. The entries all get the same date and file mode, so the clock does not show in the
 * result.
 */
#include <fmt/format.h>
#include <sys/stat.h>
#include <zip.h>

#include <stdexcept>

#include "engine/io/zip.h"

namespace engine {
namespace {

using namespace std::string_view_literals;
using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// Midnight on 1 January 1980, the first date of the format.
constexpr zip_uint16_t kFixedDate = (1 << 5) | 1;
// A Unix mode belongs in the upper 16 bits, where the reader's IsSpecial looks for it.
constexpr zip_uint32_t kPlainFile = zip_uint32_t{S_IFREG | 0644} << 16;
// libzip writes no bytes at all for an archive without entries.
constexpr std::string_view kEmptyArchive = "PK\5\6\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0"sv;

bool AddEntry(zip_t* zip, const std::string& name, std::string_view bytes, int level) {
  // Not copied: the bytes must stay in place until zip_close has read them.
  zip_source_t* source = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
  const zip_int64_t index = zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8);
  // A successful add hands the source to the archive; after a failed one it is still ours.
  if (index < 0) zip_source_free(source);
  const int method = level == ZipWriter::kStored ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
  return index >= 0 && zip_set_file_compression(zip, index, method, level) == 0 &&
         zip_file_set_dostime(zip, index, 0, kFixedDate, 0) == 0 &&
         zip_file_set_external_attributes(zip, index, 0, ZIP_OPSYS_UNIX, kPlainFile) == 0;
}

std::string BytesOf(zip_source_t* buffer) {
  zip_stat_t info;
  zip_stat_init(&info);
  zip_source_stat(buffer, &info);
  std::string bytes(info.size, '\0');
  zip_source_open(buffer);
  zip_source_read(buffer, bytes.data(), bytes.size());
  zip_source_close(buffer);
  return bytes;
}

}  // namespace

void ZipWriter::Add(std::string name, std::string bytes, int level) {
  entries_.push_back({std::move(name), std::move(bytes), level});
}

std::string ZipWriter::Finish() const {
  if (entries_.empty()) return std::string(kEmptyArchive);
  const Source buffer(zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
  Archive zip(zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr), zip_discard);
  if (!zip) throw std::bad_alloc();
  zip_source_keep(buffer.get());  // The archive frees its source when it closes.
  for (const Entry& entry : entries_) {
    if (AddEntry(zip.get(), entry.name, entry.bytes, entry.level)) continue;
    throw std::runtime_error(fmt::format("Cannot pack {}: {}", entry.name, zip_strerror(zip.get())));
  }
  // The entries are compressed and written here. On failure the archive still exists, so its
  // message can be read and the deleter discards it.
  if (zip_close(zip.get()) != 0) throw std::runtime_error(zip_strerror(zip.get()));
  // A successful close has already freed the archive, so the deleter must not run.
  std::ignore = zip.release();
  return BytesOf(buffer.get());
}

}  // namespace engine
