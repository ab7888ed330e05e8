/*
 * Packs text into gzip and disguises the stream, and undoes both. Scramble compresses first, then
 * XORs the start of the stream, and last writes the marker and the key over it. Unscramble goes
 * the other way: it reads the key before it touches a byte, restores the gzip magic and hands the
 * stream to Gunzip, which enforces the size limit.
 */
#include "sandbox/wire/scramble.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <memory>

#include "sandbox/wire/errors.h"

namespace sandbox {
namespace {

constexpr size_t kScrambled = 100;
constexpr size_t kGzipHeader = 10;
// For zlib, 15 is the largest window (32 KiB), and adding 16 selects the gzip wrapper in place of
// the zlib one, in both directions.
constexpr int kGzipWindow = 15 + 16;

// Byte 4 + i holds key bit 7 - 2i in bit 4 and key bit 6 - 2i in bit 0.
void StoreKey(std::string& bytes, int key) {
  for (int i = 0; i < 4; ++i) {
    auto byte = static_cast<unsigned char>(bytes[4 + i]) & ~0x11;
    byte |= ((key >> (7 - 2 * i)) & 1) << 4 | ((key >> (6 - 2 * i)) & 1);
    bytes[4 + i] = static_cast<char>(byte);
  }
}

// Rebuilds the key two bits per byte, highest first. Key 180 (binary 10110100) is stored as the
// pairs 10, 11, 01, 00, and the loop grows it back as 2, 11, 45, 180.
int ReadKey(std::string_view bytes) {
  int key = 0;
  for (int i = 0; i < 4; ++i) {
    const auto byte = static_cast<unsigned char>(bytes[4 + i]);
    key = key << 2 | ((byte >> 4) & 1) << 1 | (byte & 1);
  }
  return key;
}

void Xor(std::string& bytes, size_t from, int key) {
  const size_t end = std::min(bytes.size(), kScrambled);
  for (size_t i = from; i < end; ++i) bytes[i] = static_cast<char>(bytes[i] ^ key);
}

struct Inflater {
  Inflater() {
    // When this throws, the destructor does not run, so inflateEnd is called only on a stream that
    // was set up.
    if (inflateInit2(&stream, kGzipWindow) != Z_OK) throw std::bad_alloc();
  }
  ~Inflater() { inflateEnd(&stream); }
  z_stream stream{};
};

}  // namespace

std::string Gzip(std::string_view bytes) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    throw std::bad_alloc();
  // deflateBound covers the worst case for this stream's settings, so one deflate call with
  // Z_FINISH is enough.
  std::string out(deflateBound(&stream, bytes.size()), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  const int result = deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  if (result != Z_STREAM_END) throw std::runtime_error("gzip failed");
  return out;
}

std::string Gunzip(std::string_view bytes, size_t limit) {
  Inflater inflater;
  z_stream& stream = inflater.stream;
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  std::string out;
  std::array<char, 10240> block;
  for (int result = Z_OK; result != Z_STREAM_END;) {
    stream.next_out = reinterpret_cast<Bytef*>(block.data());
    stream.avail_out = block.size();
    result = inflate(&stream, Z_NO_FLUSH);
    if (result != Z_OK && result != Z_STREAM_END) throw Malformed("a body that is no gzip stream");
    out.append(block.data(), block.size() - stream.avail_out);
    if (out.size() > limit) throw Malformed("a body that unpacks too large");
    // Out of input with room left in the block means that inflate has nothing more to give. A full
    // block may still have output pending, so the loop goes round again.
    if (result == Z_OK && stream.avail_in == 0 && stream.avail_out != 0)
      throw Malformed("a gzip stream cut short");
  }
  if (stream.avail_in != 0) throw Malformed("bytes after the gzip stream");
  return out;
}

std::string Scramble(std::string_view plain, int key) {
  std::string bytes = Gzip(plain);
  Xor(bytes, 0, key);
  bytes[0] = 'p';
  bytes[1] = 'k';
  // Comes after the XOR, which would otherwise flip the key's bits as well.
  StoreKey(bytes, key);
  return bytes;
}

std::string Unscramble(std::string_view body, size_t limit) {
  if (body.size() < kGzipHeader) throw Malformed("a scrambled body too short for gzip");
  const int key = ReadKey(body);
  if (key < 2 || key > 249) throw Malformed("a scrambled body without a key");
  std::string bytes(body);
  Xor(bytes, 2, key);
  bytes[0] = '\x1f';
  bytes[1] = '\x8b';
  return Gunzip(bytes, limit);
}

}  // namespace sandbox
