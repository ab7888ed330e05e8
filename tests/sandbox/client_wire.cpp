/*
 * Builds the texts and bodies a client sends and reads back the bodies it receives. Scramble
 * compresses through PlainGzip, masks the start of the result and hides the key in it; Unscramble
 * reads the key first, lifts the mask and passes the bytes to Inflate. Both sides must agree on
 * the masked length of 100 bytes and on the places of the key's bits.
 */
#include "sandbox/client_wire.h"

#include <fmt/format.h>
#include <zlib.h>

#include <algorithm>
#include <stdexcept>

namespace test::wire {
namespace {

// The printable characters to escape. The percent and plus signs must be among them, or they would
// be read back as an escape or a space.
constexpr std::string_view kEscaped = "@&;:<>=?/\\!#%+$,{}|^[]'\"`";

std::string Encode(std::string_view text, std::string_view space) {
  std::string out;
  for (const char c : text) {
    // Bytes from 0x80 up may be negative as char; unsigned, they compare and print correctly. The
    // character 一 becomes %e4%b8%80, byte by byte.
    const auto byte = static_cast<unsigned char>(c);
    if (c == ' ')
      out += space;
    else if (byte < 0x20 || byte > 0x7E || kEscaped.find(c) != std::string_view::npos)
      out += fmt::format("%{:02x}", byte);
    else
      out += c;
  }
  return out;
}

std::string Join(const Pairs& pairs, bool encodeKeys, std::string_view space) {
  std::string out;
  for (const auto& [key, value] : pairs) {
    if (!out.empty()) out += '&';
    out += (encodeKeys ? Encode(key, space) : key) + "=" + Encode(value, space);
  }
  return out;
}

std::string Inflate(std::string_view bytes) {
  z_stream stream{};
  // A window of 15 bits, the largest; adding 16 tells zlib to expect a gzip wrapper.
  inflateInit2(&stream, 15 + 16);
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  std::string out;
  char block[4096];
  int result = Z_OK;
  // Runs until the stream ends or fails. Input that is cut short stops making progress, which also
  // ends the loop, and the check after it throws.
  while (result == Z_OK) {
    stream.next_out = reinterpret_cast<Bytef*>(block);
    stream.avail_out = sizeof block;
    result = inflate(&stream, Z_NO_FLUSH);
    out.append(block, sizeof block - stream.avail_out);
  }
  // Releases zlib's state before the check, so that throwing does not leak it.
  inflateEnd(&stream);
  if (result != Z_STREAM_END) throw std::runtime_error("not a gzip stream");
  return out;
}

}  // namespace

std::string FormBody(const Pairs& pairs) { return Join(pairs, true, "%20"); }

std::string Query(const Pairs& pairs) { return Join(pairs, false, "+"); }

std::string PlainGzip(std::string_view bytes) {
  z_stream stream{};
  deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
  // The bound is large enough for the whole result, so one deflate call with Z_FINISH completes
  // the stream; the text is then cut to its real length.
  std::string out(deflateBound(&stream, bytes.size()), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return out;
}

std::string Scramble(std::string_view json, int key) {
  std::string bytes = PlainGzip(json);
  for (size_t i = 0; i < std::min<size_t>(bytes.size(), 100); ++i)
    bytes[i] = static_cast<char>(bytes[i] ^ key);
  bytes[0] = 'p';
  bytes[1] = 'k';
  // Each of the four time stamp bytes carries two bits of the key, at bits 4 and 0, highest first.
  // Key 0xB4 is 10 11 01 00, so those bits become 0x10, 0x11, 0x01 and 0x00. The key has to fit in
  // eight bits.
  for (int i = 0; i < 4; ++i) {
    const int high = (key >> (7 - 2 * i)) & 1, low = (key >> (6 - 2 * i)) & 1;
    bytes[4 + i] = static_cast<char>((bytes[4 + i] & ~0x11) | high << 4 | low);
  }
  return bytes;
}

std::string Unscramble(std::string_view body) {
  // Ten bytes is the length of the fixed gzip header, so the time stamp can be read below.
  if (body.size() < 10) throw std::runtime_error("too short");
  int key = 0;
  // Gathers the pairs back: for 0xB4 the key grows 2, 11, 45, 180.
  for (int i = 0; i < 4; ++i) key = key << 2 | ((body[4 + i] >> 4) & 1) << 1 | (body[4 + i] & 1);
  std::string bytes(body);
  // Starts at 2 because the first two bytes are put back outright. The time stamp does not return
  // to its old value, which does not affect the decompressed content.
  for (size_t i = 2; i < std::min<size_t>(bytes.size(), 100); ++i)
    bytes[i] = static_cast<char>(bytes[i] ^ key);
  bytes[0] = '\x1f';
  bytes[1] = '\x8b';
  return Inflate(bytes);
}

}  // namespace test::wire
