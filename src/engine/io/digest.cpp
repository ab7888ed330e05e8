/*
 * Turns bytes, whole files or ready-made MD5 blocks into hexadecimal digests. The one-shot
 * functions pick an OpenSSL algorithm and share one helper, which hashes a contiguous view. The
 * file versions map the file and pass its view to that helper, so a failed mapping becomes an
 * empty result. The block version bypasses that route and drives MD5's block function itself.
 */
#include "engine/io/digest.h"

// Only the old interface reaches MD5's block function.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <fmt/ranges.h>
#include <openssl/evp.h>
#include <openssl/md5.h>

#include <array>
#include <bit>
#include <stdexcept>

#include "engine/io/file.h"

namespace engine {
namespace {

std::string Hex(std::span<const unsigned char> bytes) { return fmt::format("{:02x}", fmt::join(bytes, "")); }

std::string DigestHex(const EVP_MD* algorithm, std::string_view bytes) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest;
  unsigned size = 0;
  if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, algorithm, nullptr)) {
    throw std::runtime_error("This system's OpenSSL lacks a digest that the game needs");
  }
  // EVP_Digest has set the real length, 32 bytes for SHA-256 and 16 for MD5; the rest of the
  // buffer is uninitialised and must stay out of the text.
  return Hex({digest.data(), size});
}

std::optional<std::string> DigestHexOfFile(const EVP_MD* algorithm, const std::filesystem::path& path) {
  const auto file = MappedFile::Open(path);
  if (!file) return std::nullopt;
  return DigestHex(algorithm, file->bytes());
}

}  // namespace

std::string Sha256Hex(std::string_view bytes) { return DigestHex(EVP_sha256(), bytes); }

std::optional<std::string> Sha256HexOfFile(const std::filesystem::path& path) {
  return DigestHexOfFile(EVP_sha256(), path);
}

std::string Md5Hex(std::string_view bytes) { return DigestHex(EVP_md5(), bytes); }

std::optional<std::string> Md5HexOfFile(const std::filesystem::path& path) {
  return DigestHexOfFile(EVP_md5(), path);
}

// No padding or length is appended, and a tail shorter than 16 words is not hashed: of 35 words,
// the first 32 count.
std::string Md5HexOfBlocks(std::span<const uint32_t> words) {
  static_assert(std::endian::native == std::endian::little, "MD5's words are read and written as they lie");
  MD5_CTX state;
  MD5_Init(&state);
  for (; words.size() >= MD5_LBLOCK; words = words.subspan(MD5_LBLOCK)) {
    MD5_Transform(&state, reinterpret_cast<const unsigned char*>(words.data()));
  }
  using Digest = std::array<unsigned char, MD5_DIGEST_LENGTH>;
  return Hex(std::bit_cast<Digest>(std::array{state.A, state.B, state.C, state.D}));
}

}  // namespace engine
