/*
 * Builds the poem bank by looking up each chosen opening line in the installed anthologies and
 * taking the quatrain that starts there. Errata are applied to all the poems before the first
 * lookup, so poems.tsv must give its openings in their corrected form. The quatrains are then
 * grouped by difficulty, and each difficulty must end up with at least one.
 */
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include <algorithm>

#include "content_builder/tables/anthology.h"
#include "content_builder/tables/compilers.h"
#include "engine/core/utf.h"

namespace content {
namespace {

constexpr size_t kMinPoems = 120;
constexpr int kQuatrainLines = 4;

// An erratum that a newer anthology has already taken in is harmless; one that fits nothing is a slip of
// ours.
void Correct(const Row& erratum, std::vector<Poem>& poems) {
  const std::string& correct = erratum.Text("correct");
  bool fits = false;
  for (Poem& poem : poems) {
    std::ranges::replace(poem, erratum.Text("printed"), correct);
    // Counting after the replacement covers both good cases: the line was corrected just now, or
    // it was already correct.
    fits = fits || std::ranges::count(poem, correct) > 0;
  }
  if (!fits) erratum.where.Fail("no poem has the line {}", erratum.Text("printed"));
}

// The opening may lie inside an entry, since some entries hold two quatrains.
std::span<const std::string> FindQuatrain(const Row& row, const std::vector<Poem>& poems) {
  for (const Poem& poem : poems) {
    const auto opening = std::ranges::find(poem, row.Text("opening"));
    // An opening that was not found leaves a distance of 0, so the search moves on. In an entry of
    // eight lines the fifth can still open a quatrain, but the sixth has only three lines left.
    // The span points into poems, which must stay unchanged while it is in use.
    if (poem.end() - opening >= kQuatrainLines) return {opening, opening + kQuatrainLines};
  }
  row.where.Fail("no quatrain opens with {}", row.Text("opening"));
}

std::string Quatrain(const Row& row, const std::vector<Poem>& poems) {
  const auto lines = FindQuatrain(row, poems);
  // The first line sets the length for the others. Units can be counted as characters because the
  // anthology's verses keep only characters of one UTF-16 unit.
  const int length = engine::Utf16Length(lines.front());
  const auto differs = [&](const std::string& line) { return engine::Utf16Length(line) != length; };
  if ((length != 5 && length != 7) || std::ranges::any_of(lines, differs)) {
    row.where.Fail("the lines must all have five characters or all seven");
  }
  return fmt::to_string(fmt::join(lines, ","));
}

}  // namespace

void CompilePoems(const std::filesystem::path& folder, Tables& tables) {
  const Tsv errata(folder / "poem_errata.tsv", {"printed", "correct", "reason"});
  const Tsv chosen(folder / "poems.tsv", {"difficulty", "opening", "poet", "title"});
  chosen.RequireRows(kMinPoems);
  chosen.RequireUnique("opening");
  std::vector<Poem> poems = ReadAnthologies();
  for (const Row& erratum : errata) Correct(erratum, poems);
  Json bank;
  for (const Row& row : chosen) {
    bank[kDifficulties[row.Choice("difficulty", kDifficulties)]].push_back(Quatrain(row, poems));
  }
  for (const std::string_view difficulty : kDifficulties) {
    // The lists are created as poems are added, so a difficulty that no row uses has no key.
    if (!bank.contains(difficulty)) chosen.Fail("no poem is {}", difficulty);
  }
  tables.AddConfig("poem", bank);
}

}  // namespace content
