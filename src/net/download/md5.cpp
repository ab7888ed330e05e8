#include "net/download/md5.h"

#include <cstdint>
#include <vector>

#include "engine/core/utf.h"
#include "engine/io/digest.h"

namespace game {
namespace {

constexpr size_t kWordsPerBlock = 16;

// Ors the value in at byte place `at`; what passes the end of its word is lost.
void Put(std::vector<uint32_t>& words, size_t at, uint32_t value) {
  words[at / 4] |= value << (8 * (at % 4));
}

}  // namespace

std::string MD5::CalcMD5(std::string_view text) {
  const std::u16string units = engine::ToUtf16(text);
  const size_t count = units.size();
  std::vector<uint32_t> words(kWordsPerBlock * ((count + 8) / 64 + 1));
  for (size_t i = 0; i < count; ++i) Put(words, i, units[i]);
  Put(words, count, 0x80);
  words[words.size() - 2] = static_cast<uint32_t>(count * 8);
  return engine::Md5HexOfBlocks(words);
}

}  // namespace game
