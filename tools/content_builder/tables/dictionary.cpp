#include "content_builder/tables/dictionary.h"

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include <algorithm>

#include "content_builder/core/text.h"
#include "content_builder/tables/chinese.h"
#include "engine/core/utf.h"

namespace content {
namespace {

constexpr size_t kIdiomLength = 4;
constexpr size_t kMinIdioms = 4000;
// The generator needs this much choice to find crossings for its largest boards.
constexpr size_t kMinPool = 1000;

std::string PlainPinyin(const Row& row) {
  const std::string& pinyin = row.Text("pinyin");
  std::vector<std::string> syllables;
  for (const std::string_view syllable : Split(pinyin, " ")) {
    const auto plain = WithoutTone(syllable);
    if (!plain) row.where.Fail("\"{}\" is not a pinyin syllable", syllable);
    syllables.push_back(*plain);
  }
  if (syllables.size() != kIdiomLength || pinyin.find("  ") != pinyin.npos) {
    row.where.Fail("pinyin must be four syllables with single spaces");
  }
  std::string plain = fmt::to_string(fmt::join(syllables, " "));
  if (plain == pinyin) row.where.Fail("pinyin has no tone marks");
  return plain;
}

Json Entry(const Row& row) {
  return {{"pron", row.Text("pinyin")},
          {"pron_0", PlainPinyin(row)},
          {"word", row.Text("idiom")},
          {"source", row.TextOrEmpty("source")},
          {"expl", row.Text("explanation")}};
}

}  // namespace

std::u32string FourCharacters(const Row& row, std::string_view column) {
  std::u32string characters = engine::ToUtf32(row.Text(column));
  if (characters.size() != kIdiomLength || !std::ranges::all_of(characters, IsHanzi)) {
    row.where.Fail("{} is not four Chinese characters", row.Text(column));
  }
  return characters;
}

Dictionary::Dictionary(const std::filesystem::path& file)
    : rows_(file, {"idiom", "pinyin", "pool", "explanation", "source"}) {
  rows_.RequireUnique("idiom");
  rows_.RequireRows(kMinIdioms);
  for (const Row& row : rows_) {
    pools_[engine::ToUtf8(FourCharacters(row, "idiom"))] = row.Choice("pool", kDifficulties);
  }
}

void Dictionary::Require(const std::string& idiom, const Location& user) const {
  if (!Has(idiom)) user.Fail("{} is not in the dictionary", idiom);
}

void Dictionary::AddTo(Tables& tables) const {
  tables.AddConfig("wordInfo", WordInfo());
  // The game looks here for longer sayings, of which there are none. The idiom chain reads only wordInfo.
  tables.AddConfig("wordInfoLong", Json::object());
  tables.AddConfig("WordTable", WordTable());
}

// Each entry is JSON inside a string, so that the game decodes only those it shows.
Json Dictionary::WordInfo() const {
  Json::object_t entries;
  // Appending skips the linear search for the key, which is known to be new.
  for (const Row& row : rows_) entries.emplace_back(row.Text("idiom"), Entry(row).dump());
  return entries;
}

Json Dictionary::WordTable() const {
  Json pools;
  for (const Row& row : rows_) pools[row.Text("pool")].push_back(row.Text("idiom"));
  for (const std::string_view name : kDifficulties) {
    if (pools[name].size() < kMinPool) rows_.Fail("the {} pool needs at least {} idioms", name, kMinPool);
  }
  return pools;
}

}  // namespace content
