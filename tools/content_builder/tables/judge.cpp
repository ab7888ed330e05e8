/*
 * Builds the "judge" questions from pairs of an idiom and a misspelling of it. The place of the
 * error and the wrong character are found by comparing the two, and the rank comes from the
 * idiom's pool in the dictionary, so the source states neither.
 */
#include <nlohmann/json.hpp>

#include <algorithm>

#include "content_builder/tables/compilers.h"
#include "engine/core/utf.h"

namespace content {
namespace {

// An offline game guesses ids below 700, so it needs most of them to exist.
constexpr int kLastId = 699;
constexpr size_t kMinQuestions = 500;
constexpr int kScorePerRank = 10;

struct Slip {
  int position;  // Counted from 1.
  char32_t typo;
};

Slip FindSlip(const Row& row) {
  const std::u32string right = FourCharacters(row, "idiom");
  const std::u32string wrong = FourCharacters(row, "misspelt");
  const auto [inRight, inWrong] = std::ranges::mismatch(right, wrong);
  // Identical spellings must be ruled out first, since there is nothing beyond the end to compare.
  // After the first difference the rest must agree: ABCD against ABXD gives position 3 and typo X.
  if (inRight == right.end() || !std::equal(inRight + 1, right.end(), inWrong + 1)) {
    row.where.Fail("the two spellings must differ in exactly one character");
  }
  return {static_cast<int>(inRight - right.begin()) + 1, *inWrong};
}

Json Question(const Row& row, const Dictionary& dictionary) {
  const std::string& idiom = row.Text("idiom");
  const std::string& misspelt = row.Text("misspelt");
  // Has to come before PoolOf, which would throw for an unknown idiom without naming the row.
  dictionary.Require(idiom, row.where);
  const Slip slip = FindSlip(row);
  if (dictionary.Has(misspelt)) row.where.Fail("{} is an idiom too", misspelt);
  // The pools easy, normal and hard have the indices 0 to 2, which gives ranks 1 to 3 and scores
  // 10, 20 and 30.
  const size_t rank = dictionary.PoolOf(idiom) + 1;
  return {{"id", row.Int("id", 1, kLastId)},
          {"idiom", idiom},
          {"idx", slip.position},
          {"rank", rank},
          {"score", rank * kScorePerRank},
          {"typo", engine::ToUtf8(slip.typo)}};
}

}  // namespace

void CompileJudge(const std::filesystem::path& folder, const Dictionary& dictionary, Tables& tables) {
  const Tsv questions(folder / "judge.tsv", {"id", "idiom", "misspelt"});
  questions.RequireRows(kMinQuestions);
  questions.RequireUnique("id");
  questions.RequireUnique("idiom");
  Json rows;
  for (const Row& row : questions) rows[row.Text("id")] = Question(row, dictionary);
  tables.AddConfig("judge", rows);
}

}  // namespace content
