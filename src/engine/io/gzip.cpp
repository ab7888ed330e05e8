/*
 * Compresses and expands gzip data in memory with zlib. Both directions wrap the input in a
 * stream, initialise it for their own direction, and let one shared loop collect the output block
 * by block. Each ends its stream after the loop, whether or not that succeeded.
 */
#include "engine/io/gzip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <limits>
#include <new>
#include <stdexcept>

namespace engine {
namespace {

// Adding 16 to the window bits makes zlib write, and expect, a gzip header and trailer instead of
// its own.
constexpr int kWindowWithGzipHeader = MAX_WBITS + 16;
constexpr int kDefaultMemoryLevel = 8;
// The stream counts its input in a uInt, so a longer input would be cut by the cast in StreamOver.
constexpr size_t kMaxInput = std::numeric_limits<uInt>::max();

z_stream StreamOver(std::string_view input) {
  return {.next_in = reinterpret_cast<const Bytef*>(input.data()),
          .avail_in = static_cast<uInt>(input.size())};
}

// Runs `step` (deflate or inflate) until the stream ends.
std::optional<std::string> Drain(z_stream& stream, int (*step)(z_streamp, int), int flush, size_t maxSize) {
  std::string output;
  std::array<Bytef, 1 << 14> block;
  for (int status = Z_OK; status != Z_STREAM_END;) {
    stream.next_out = block.data();
    stream.avail_out = block.size();
    status = step(&stream, flush);
    // Input that is cut short ends here too: inflate can make no progress and returns Z_BUF_ERROR.
    // The size is tested before the append, so the output does not grow past the limit.
    if ((status != Z_OK && status != Z_STREAM_END) || stream.total_out > maxSize) return std::nullopt;
    output.append(reinterpret_cast<const char*>(block.data()), block.size() - stream.avail_out);
  }
  return output;
}

}  // namespace

std::string Gzip(std::string_view bytes) {
  if (bytes.size() > kMaxInput) throw std::length_error("Too much to compress at once");
  z_stream stream = StreamOver(bytes);
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kWindowWithGzipHeader, kDefaultMemoryLevel,
                   Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::bad_alloc();
  }
  // npos is the largest size_t, which in effect lifts the limit.
  auto output = Drain(stream, deflate, Z_FINISH, std::string::npos);
  deflateEnd(&stream);
  if (!output) throw std::runtime_error("Compression failed");
  return std::move(*output);
}

std::optional<std::string> Gunzip(std::string_view input, size_t maxSize) {
  z_stream stream = StreamOver(input);
  if (input.size() > kMaxInput || inflateInit2(&stream, kWindowWithGzipHeader) != Z_OK) return std::nullopt;
  auto output = Drain(stream, inflate, Z_NO_FLUSH, maxSize);
  inflateEnd(&stream);
  return output;
}

}  // namespace engine
