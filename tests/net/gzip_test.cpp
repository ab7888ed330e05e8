/*
 * Checks the gzip helpers and the scrambled form of a stream, in which the key travels in the
 * header, so that XorDecode needs no key from its caller.
 */
#include "net/gzip.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/random.h"

namespace game {
namespace {

using testing::ElementsAreArray;

std::vector<uint8_t> Bytes(std::string_view text, size_t count) {
  text = text.substr(0, count);
  return {text.begin(), text.end()};
}

TEST(GzipTest, TheScrambleWritesPkAndHidesTheKeyInTheTimeStamp) {
  // The header of every stream is 1F 8B 08 00 00 00 00 00: the XOR turns its bytes 2 to 7 into 08^k, k, k, k,
  // k, k, and the key's bits then go to bits 4 and 0 of bytes 4 to 7, highest first.
  struct Case {
    int key;
    std::vector<uint8_t> head;
  };
  const Case cases[] = {
      {0x5A, {0x70, 0x6B, 0x52, 0x5A, 0x4B, 0x4B, 0x5A, 0x5A}},
      {0x81, {0x70, 0x6B, 0x89, 0x81, 0x90, 0x80, 0x80, 0x81}},
      {0x02, {0x70, 0x6B, 0x0A, 0x02, 0x02, 0x02, 0x02, 0x12}},
      {0xF9, {0x70, 0x6B, 0xF1, 0xF9, 0xF9, 0xF9, 0xF8, 0xE9}},
  };
  for (const Case& c : cases) {
    EXPECT_THAT(Bytes(Gzip::XorEncode("{\"uid\":1}", c.key), 8), ElementsAreArray(c.head)) << c.key;
  }
}

TEST(GzipTest, OnlyTheFirstHundredBytesAreScrambled) {
  // The fixed seed gives the same noise on every run. Random bytes hardly shrink, so the stream
  // runs well past 100 bytes, as the last check makes sure.
  engine::Random random(7);
  std::string noise;
  for (int i = 0; i < 400; ++i) noise += static_cast<char>(random.Int(0, 256));
  for (const std::string& body : {std::string("short"), noise}) {
    const std::string plain = Gzip::Compress(body), scrambled = Gzip::XorEncode(body, 0x5A);
    ASSERT_EQ(scrambled.size(), plain.size());
    // Starts after the 8 header bytes, which also carry the key. Byte 99 still differs from the
    // plain stream by 0x5A, byte 100 no longer.
    for (size_t i = 8; i < plain.size(); ++i) {
      EXPECT_EQ(static_cast<uint8_t>(scrambled[i]), static_cast<uint8_t>(plain[i] ^ (i < 100 ? 0x5A : 0)))
          << i;
    }
  }
  EXPECT_GT(Gzip::Compress(noise).size(), 200u);
}

TEST(GzipTest, UnscramblesWhateverTheFirstTwoBytesSay) {
  for (const int key : {2, 0x5A, 249}) {
    std::string scrambled = Gzip::XorEncode("{\"errcode\":0}", key);
    scrambled[0] = 'Z';
    scrambled[1] = '\0';
    EXPECT_EQ(Gzip::XorDecode(scrambled), "{\"errcode\":0}") << key;
  }
}

TEST(GzipTest, ADamagedShortOrSwellingStreamDecodesToNothing) {
  const std::string scrambled = Gzip::XorEncode(std::string(5000, 'a'), 0x5A);
  // Nine bytes are less than gzip's 10-byte header, and the last 4 bytes are the length in its
  // trailer. The size limit is inclusive: 5000 bytes of output fail at 4999 and pass at 5000.
  EXPECT_EQ(Gzip::XorDecode(scrambled.substr(0, 9)), std::nullopt);
  EXPECT_EQ(Gzip::XorDecode(""), std::nullopt);
  EXPECT_EQ(Gzip::XorDecode(scrambled.substr(0, scrambled.size() - 4)), std::nullopt);
  EXPECT_EQ(Gzip::XorDecode(scrambled, 4999), std::nullopt);
  EXPECT_EQ(Gzip::XorDecode(scrambled, 5000), std::string(5000, 'a'));
  EXPECT_EQ(Gzip::Decompress("not gzip at all"), std::nullopt);
}

}  // namespace
}  // namespace game
