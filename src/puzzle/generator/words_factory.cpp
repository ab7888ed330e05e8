/*
 * Holds the idiom pools and answers random picks from them, either a free first idiom or one that
 * fits a given joint. Init fills the pools and then builds an index from character to entry
 * numbers, so the two must change together. The picks share one seeded generator, which makes the
 * order and number of draws part of the result. Idioms on the ignore list are passed over when
 * fitting a joint, but not by Start or RandFromList.
 */
#include "puzzle/generator/words_factory.h"

#include <algorithm>

#include "config/config_mgr.h"
#include "engine/core/log.h"
#include "engine/core/utf.h"

namespace game {
namespace {

WordsFactory::Pool Copy(const std::vector<std::string>& idioms) {
  WordsFactory::Pool pool;
  pool.reserve(idioms.size());
  for (const std::string& idiom : idioms) {
    // The length is counted in characters, not bytes: four characters of three UTF-8 bytes each
    // are twelve bytes but pass as four.
    const std::u32string characters = engine::ToUtf32(idiom);
    if (characters.size() == kIdiomLength) {
      pool.push_back({characters[0], characters[1], characters[2], characters[3]});
    } else {
      engine::LogWarning("word left out: {}", idiom);
    }
  }
  return pool;
}

}  // namespace

WordsFactory::WordsFactory(uint64_t seed) : rd(seed) { ignoreList.reserve(20); }

void WordsFactory::Init() { Init(*ConfigMgr::Instance().confWordBank.Value); }

void WordsFactory::Init(const ConfWordBank& bank) {
  hard = Copy(bank.hard);
  normal = Copy(bank.normal);
  easy = Copy(bank.easy);
  hardIndex_ = IndexOf(hard);
  normalIndex_ = IndexOf(normal);
  easyIndex_ = IndexOf(easy);
  ignoreList.clear();
  engine::LogInfo("word hard: {}", hard.size());
  engine::LogInfo("word normal: {}", normal.size());
  engine::LogInfo("word easy: {}", easy.size());
}

WordsFactory::Index WordsFactory::IndexOf(const Pool& pool) {
  Index index;
  for (int entry = 0; entry < static_cast<int>(pool.size()); ++entry) {
    std::u32string seen;
    for (const char32_t character : pool[entry]) {
      // A character that occurs twice in an idiom lists the entry once. Entries are visited in
      // rising order, so each list stays sorted, which the binary search in PickIdiomInList needs.
      if (seen.find(character) != std::u32string::npos) continue;
      seen.push_back(character);
      index[character].push_back(entry);
    }
  }
  return index;
}

const WordsFactory::Pool& WordsFactory::PoolOf(int diff) const {
  return diff == 2 ? hard : diff == 1 ? normal : easy;
}

// Pools are told apart by address, so the argument must be one of the three members; a copy of one
// would be looked up in the easy index.
const WordsFactory::Index& WordsFactory::IndexFor(const Pool& pool) const {
  return &pool == &hard ? hardIndex_ : &pool == &normal ? normalIndex_ : easyIndex_;
}

std::optional<Idiom> WordsFactory::Start(int diff) {
  const Pool& pool = PoolOf(diff);
  if (pool.empty()) return std::nullopt;
  return pool[rd.Int(0, static_cast<int>(pool.size()))];
}

std::optional<IdiomJoint> WordsFactory::PickIdiom(int diff, LetterJoint& joint) {
  return PickIdiomInList(PoolOf(diff), joint);
}

bool WordsFactory::Fits(const Idiom& idiom, const LetterJoint& joint) const {
  return joint.JointPlace(idiom) >= 0 && std::ranges::find(ignoreList, idiom) == ignoreList.end();
}

// The same answer as testing every entry from `start` up and then from `start` - 1 down, since an entry
// without the joint's character never fits.
std::optional<IdiomJoint> WordsFactory::PickIdiomInList(const Pool& pool, LetterJoint& joint) {
  if (pool.empty()) return std::nullopt;
  // Drawn before the letter is looked up, so a letter without entries uses up a draw too and the
  // sequence for a seed does not depend on it.
  const int start = rd.Int(0, static_cast<int>(pool.size()));
  const Index& index = IndexFor(pool);
  const auto found = index.find(joint.letter);
  if (found == index.end()) return std::nullopt;
  const std::vector<int>& entries = found->second;
  // With entries 2, 5, 9 and start 6 this points at 9, so the order tried is 9, 5, 2.
  const auto from = std::ranges::lower_bound(entries, start);
  const auto answer = [&](int entry) {
    return IdiomJoint{&joint, joint.JointPlace(pool[entry]), pool[entry]};
  };
  for (auto at = from; at != entries.end(); ++at) {
    if (Fits(pool[*at], joint)) return answer(*at);
  }
  // The reversed iterator begins at the element just before `from`, so no entry is tried twice.
  for (auto at = std::make_reverse_iterator(from); at != entries.rend(); ++at) {
    if (Fits(pool[*at], joint)) return answer(*at);
  }
  return std::nullopt;
}

void WordsFactory::IgnoreIdiom(const Idiom& idiom) {
  if (std::ranges::find(ignoreList, idiom) == ignoreList.end()) ignoreList.push_back(idiom);
}

void WordsFactory::RandomIdioms(int count, std::vector<IdiomJoint>& out) { RandFromList(easy, count, out); }

// The list is taken by value, so erasing the drawn idioms prevents repeats and leaves the pool
// whole.
void WordsFactory::RandFromList(Pool list, int count, std::vector<IdiomJoint>& out) {
  // One draw from the shared generator seeds a local one, so `count` does not affect later picks.
  engine::Random draw(rd.Next());
  for (int i = 0; i < count && !list.empty(); ++i) {
    const int at = draw.Int(0, static_cast<int>(list.size()));
    out.push_back(IdiomJoint{nullptr, 0, list[at]});
    list.erase(list.begin() + at);
  }
}

}  // namespace game
