#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/random.h"
#include "puzzle/generator/letter_joint.h"

namespace game {

struct ConfWordBank;

// The idioms that boards are built from, in three pools by difficulty: 2 hard, 1 normal, any other class
// easy. It also remembers the idioms that the board being built uses, so that none is placed twice.
class WordsFactory {
 public:
  using Pool = std::vector<Idiom>;

  explicit WordsFactory(uint64_t seed = 0);

  // Copies the pools of the idiom table. An entry that is not four characters is left out.
  void Init();
  void Init(const ConfWordBank& bank);

  // A random idiom of the class; none when its pool is empty.
  std::optional<Idiom> Start(int diff);
  std::optional<IdiomJoint> PickIdiom(int diff, LetterJoint& joint);
  // The first idiom that fits the joint, looking up the pool from a random entry and then down from it.
  std::optional<IdiomJoint> PickIdiomInList(const Pool& pool, LetterJoint& joint);
  void IgnoreIdiom(const Idiom& idiom);
  void ClearIgnores() { ignoreList.clear(); }
  // Up to `count` different easy idioms, in random order.
  void RandomIdioms(int count, std::vector<IdiomJoint>& out);
  void RandFromList(Pool list, int count, std::vector<IdiomJoint>& out);

  const Pool& PoolOf(int diff) const;

  std::vector<Idiom> ignoreList;
  Pool hard;
  Pool normal;
  Pool easy;
  engine::Random rd;

 private:
  // For each character, the entries of a pool that hold it, in pool order: a pick looks only at those.
  using Index = std::unordered_map<char32_t, std::vector<int>>;
  static Index IndexOf(const Pool& pool);
  const Index& IndexFor(const Pool& pool) const;
  bool Fits(const Idiom& idiom, const LetterJoint& joint) const;

  Index hardIndex_;
  Index normalIndex_;
  Index easyIndex_;
};

}  // namespace game
