/*
 * Appends lines to a file and cuts its oldest ones once a size cap would be passed. The size is
 * read from disk once and then tracked in memory, so nothing else should write to the file
 * meanwhile.
 */
#include "sandbox/analytics/json_lines_file.h"

#include <fmt/format.h>

#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

namespace sandbox {
namespace fs = std::filesystem;

JsonLinesFile::JsonLinesFile(fs::path file, std::uintmax_t capBytes, Log log)
    : file_(std::move(file)), cap_(capBytes), log_(std::move(log)) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(file_, error);
  size_ = error ? 0 : size;
  // A cap lowered since the last run takes effect at once.
  if (size_ > cap_) Trim(cap_ / 2);
}

void JsonLinesFile::Append(std::string_view line) {
  const std::uintmax_t bytes = line.size() + 1;
  // Also keeps the subtraction below from wrapping: bytes is at most cap_ / 2 from here on.
  if (bytes > cap_ / 2) {
    Warn(fmt::format("a line of {} bytes is too long", bytes));
    return;
  }
  // With a cap of 100, a size of 95 and a 9-character line, bytes is 10: the file is cut to at
  // most 40, and the append leaves at most 50.
  if (size_ + bytes > cap_) Trim(cap_ / 2 - bytes);
  std::ofstream out(file_, std::ios::binary | std::ios::app);
  out << line << '\n';
  out.flush();
  if (out)
    size_ += bytes;
  else
    Warn("cannot be written");
}

void JsonLinesFile::Warn(const std::string& text) const {
  if (log_) log_(fmt::format("analytics: {}: {}", file_.filename().string(), text));
}

// Keeps whole lines from the end, at most keepBytes of them, written aside and renamed over the old file.
void JsonLinesFile::Trim(std::uintmax_t keepBytes) {
  std::ifstream in(file_, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  size_t start = bytes.size() > keepBytes ? bytes.size() - keepBytes : 0;
  // A cut inside a line moves on to the next line's start; one that falls right after a newline
  // already stands there.
  if (start > 0 && bytes[start - 1] != '\n') {
    const size_t next = bytes.find('\n', start);
    start = next == std::string::npos ? bytes.size() : next + 1;
  }
  const fs::path aside = fs::path(file_) += ".trim";
  std::ofstream(aside, std::ios::binary | std::ios::trunc) << std::string_view(bytes).substr(start);
  std::error_code error;
  fs::rename(aside, file_, error);
  if (error) Warn("cannot be trimmed: " + error.message());
  // After a failed rename the old size stands, so the next append that would pass the cap trims
  // again.
  size_ = error ? size_ : bytes.size() - start;
}

}  // namespace sandbox
