/*
 * Checks compression and digests against outputs known from outside the engine, then against
 * damaged input. Gunzip takes a ceiling on the output size, and a failure tests false while a
 * successful empty result compares equal to "".
 */
#include <gtest/gtest.h>

#include "engine/io/digest.h"
#include "engine/io/gzip.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

using namespace std::string_literals;

TEST(Gzip, ReadsAndWritesStandardStreams) {
  // printf abc | gzip -n
  const auto abc = "\x1f\x8b\x08\0\0\0\0\0\0\x03\x4b\x4c\x4a\x06\0\xc2\x41\x24\x35\x03\0\0\0"s;
  EXPECT_EQ(Gzip("abc"), abc);
  EXPECT_EQ(Gunzip(abc, 3), "abc");
  EXPECT_EQ(Gunzip(Gzip(""), 0), "");
}

TEST(Gzip, RefusesDamageAndOversizedOutput) {
  std::string text;
  for (int i = 0; i < 50'000; ++i) text += std::to_string(i * 7919);
  std::string stream = Gzip(text);
  EXPECT_EQ(Gunzip(stream, text.size()), text);
  EXPECT_FALSE(Gunzip(stream, text.size() - 1));
  EXPECT_FALSE(Gunzip(stream.substr(0, stream.size() - 1), text.size()));
  EXPECT_FALSE(Gunzip("", 100));
  // The stream ends in a four-byte CRC-32 and a four-byte length, so this flips one bit of the
  // checksum and leaves the compressed data intact.
  stream[stream.size() - 6] ^= 1;
  EXPECT_FALSE(Gunzip(stream, text.size()));
}

TEST(Digest, MatchesThePublishedVectors) {
  test::TempFolder folder;
  EXPECT_EQ(Sha256HexOfFile(folder.Write("abc", "abc")),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(Md5HexOfFile(folder.Write("empty", "")), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_FALSE(Sha256HexOfFile(folder / "absent"));

  // MD5 padding by hand: words are little-endian, so the first holds the bytes 61 62 63 and then
  // the 80 marker, and word 14 holds the length in bits, 3 * 8 = 24.
  uint32_t paddedAbc[16] = {0x80636261};
  paddedAbc[14] = 24;
  EXPECT_EQ(Md5HexOfBlocks(paddedAbc), "900150983cd24fb0d6963f7d28e17f72");
}

}  // namespace
}  // namespace engine
