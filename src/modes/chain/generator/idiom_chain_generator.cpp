/*
 * Turns the easy and hard idiom lists and the dictionary's pronunciations into lookup tables, and
 * makes each level's right idioms and candidate characters from them. InitGenerator builds the
 * tables in the background and Build does so on the spot; both hand them to Adopt, which marks the
 * generator ready. GenerateLevelConf picks the idioms first, since the candidates are made from
 * their characters. alreadyUsedTile carries over from level to level until it is cleared, while
 * tempListRightIdiom is a work list that SelectIdiom appends to.
 */
#include "modes/chain/generator/idiom_chain_generator.h"

#include <fmt/format.h>

#include <algorithm>

#include "config/config_mgr.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/task/off_thread.h"
#include "framework/util/common_utils.h"

namespace game {
namespace {

constexpr int kToastMilliseconds = 5000;
// Multiplied by the idioms wanted, not by those found: a level that wants two asks for 10
// candidates even if only one idiom chains on.
constexpr int kAnswersPerIdiom = 5;

// Works on whole characters, since a Chinese character takes several bytes in UTF-8 and the first
// byte alone would match nothing.
std::string FirstOf(const std::string& text) {
  const auto characters = IdiomChainCharacters(text);
  return characters.empty() ? std::string() : characters.front();
}

std::string LastOf(const std::string& text) {
  const auto characters = IdiomChainCharacters(text);
  return characters.empty() ? std::string() : characters.back();
}

bool Holds(const std::vector<std::string>& list, const std::string& item) {
  return std::ranges::find(list, item) != list.end();
}

void MapByFirst(const std::vector<std::string>& idioms,
                std::map<std::string, std::vector<std::string>>& map) {
  for (const std::string& idiom : idioms) {
    if (const std::string first = FirstOf(idiom); !first.empty()) map[first].push_back(idiom);
  }
}

// For "yi xin yi yi" this gives "yi". Without a space, find answers npos and substr returns the
// whole text.
std::string FirstSyllable(const std::string& pron) { return pron.substr(0, pron.find(' ')); }

std::string LastSyllable(const std::string& pron) {
  const size_t space = pron.rfind(' ');
  return space == std::string::npos ? pron : pron.substr(space + 1);
}

}  // namespace

IdiomChainGenerator& IdiomChainGenerator::Instance() { return Singleton<IdiomChainGenerator>(); }

IdiomChainGenerator::IdiomChainGenerator()
    : toast([](const std::string& text) { CommonUtils::ShowToast(text, kToastMilliseconds); }) {}

// The dictionary's rows are decoded and the maps built on a thread of their own, so that the panel's frames
// do not wait for them; a start tapped meanwhile is refused as for any generator not ready.
Task<> IdiomChainGenerator::InitGenerator() {
  ConfigMgr& config = ConfigMgr::Instance();
  // Held, so that a table loaded anew meanwhile leaves these as they were.
  const std::shared_ptr<const LazyDictionary<std::string, ConfWordInfo>> dictionary =
      config.confWordInfo.Value;
  const std::shared_ptr<const ConfWordBank> bank = config.confWordBank.Value;
  // This build's ticket. If it is 5 and the generator is dropped or rebuilt during the await,
  // builds_ moves on to 6 and the late result is thrown away.
  const uint64_t build = ++builds_;
  // Owned by a pointer, so that the await hands the maps over instead of copying them on the game's thread.
  std::unique_ptr<Tables> tables = co_await OffThread([dictionary, bank] {
    std::vector<std::pair<std::string, std::string>> pronunciations;
    pronunciations.reserve(dictionary->raw.size());
    for (const auto& [idiom, text] : dictionary->raw) {
      // A row that does not decode is left out here and logged where it is looked up.
      try {
        pronunciations.emplace_back(idiom, JsonExtensions::FromText<ConfWordInfo>(text).pron_0);
      } catch (const JsonError&) {  // NOLINT(bugprone-empty-catch): logged where the row is looked up
      }
    }
    return std::make_unique<Tables>(MakeTables(bank->easy, bank->hard, pronunciations));
  });
  // A panel closed meanwhile dropped the generator; what was built for it is not wanted.
  if (build != builds_) co_return;
  Adopt(std::move(*tables));
}

void IdiomChainGenerator::Build(const std::vector<std::string>& easy, const std::vector<std::string>& hard,
                                const std::vector<std::pair<std::string, std::string>>& pronunciations) {
  // Makes a background build still under way find its ticket outdated, so it cannot overwrite
  // these tables later.
  ++builds_;
  Adopt(MakeTables(easy, hard, pronunciations));
}

// Works from its arguments alone and touches no member, which is what lets InitGenerator run it on
// another thread.
IdiomChainGenerator::Tables IdiomChainGenerator::MakeTables(
    const std::vector<std::string>& easy, const std::vector<std::string>& hard,
    const std::vector<std::pair<std::string, std::string>>& pronunciations) {
  Tables tables;
  // The easy list is also kept whole, because opening idioms, the last fallback and the
  // distractors are drawn from it by index.
  tables.easyBank = easy;
  MapByFirst(easy, tables.easyTileToIdiom);
  MapByFirst(hard, tables.hardTileToIdiom);
  for (const auto& [idiom, pron] : pronunciations) {
    const std::string first = FirstOf(idiom);
    if (first.empty() || pron.empty()) continue;
    tables.pronOfIdiom[idiom] = pron;
    // Lists the characters that begin an idiom with this syllable. Each is entered once, so a
    // character with many idioms is no likelier to be drawn as a homophone.
    auto& tiles = tables.totalPronToTile[FirstSyllable(pron)];
    if (!Holds(tiles, first)) tiles.push_back(first);
  }
  return tables;
}

void IdiomChainGenerator::Adopt(Tables tables) {
  easyBank = std::move(tables.easyBank);
  easyTileToIdiom = std::move(tables.easyTileToIdiom);
  hardTileToIdiom = std::move(tables.hardTileToIdiom);
  totalPronToTile = std::move(tables.totalPronToTile);
  pronOfIdiom = std::move(tables.pronOfIdiom);
  // Used characters belong to a run on the old tables, so new tables start with none.
  alreadyUsedTile.clear();
  isInited = true;
}

void IdiomChainGenerator::DestoryGenerator() {
  // Outdates a build still running, which would otherwise fill the generator again after it was
  // emptied.
  ++builds_;
  easyBank.clear();
  easyTileToIdiom.clear();
  hardTileToIdiom.clear();
  totalPronToTile.clear();
  pronOfIdiom.clear();
  alreadyUsedTile.clear();
  isInited = false;
}

void IdiomChainGenerator::Tell(const std::string& text) const {
  if (toast) toast(text);
}

// The result is used as an index from 0 to count - 1, so the list must not be empty; the callers
// test that first.
int IdiomChainGenerator::RandomIndex(size_t count) const {
  return Engine::Instance().random().Int(0, static_cast<int>(count));
}

IdiomChainLevelConf IdiomChainGenerator::GenerateLevelConf(int level, const std::string& lastIdiom) {
  // The level number is also the number of right idioms wanted, from at least 1 up to the cap:
  // level 2 asks for two if the cap allows it.
  const int count = std::clamp(level, 1, IdiomChainConstVal::MAX_RIGHT_IDIOM_COUNT);
  IdiomChainLevelConf conf;
  conf.idiomRight = GenRightIdiom(count, lastIdiom, conf.start);
  conf.answers = GenAnswerList(count * kAnswersPerIdiom, conf.idiomRight);
  return conf;
}

// Tries three sources in turn: idioms that begin with the last character, then with one of the
// same sound, then any easy idiom. `start` tells which one served. The result may hold fewer than
// `count` idioms, and is empty if all three fail.
std::vector<std::string> IdiomChainGenerator::GenRightIdiom(int count, const std::string& lastIdiom,
                                                            IdiomChainStart& start) {
  std::vector<std::string> result;
  start = IdiomChainStart::kChained;
  // The opening level gets a single idiom whatever `count` says, and its first character is marked
  // as used.
  if (lastIdiom.empty()) {
    if (easyBank.empty()) return result;
    result.push_back(easyBank[static_cast<size_t>(RandomIndex(easyBank.size()))]);
    alreadyUsedTile.push_back(FirstOf(result.back()));
    return result;
  }
  const std::string c = LastOf(lastIdiom);
  // Marked before the search, so that an idiom which both begins and ends with this character is
  // ruled out and the chain does not come straight back to it.
  alreadyUsedTile.push_back(c);
  tempListRightIdiom.clear();
  SelectIdiom(c, count);
  if (tempListRightIdiom.empty()) {
    // A copy, so that the characters tried here stay open to later levels.
    const std::vector<std::string>* sameSound = GetOtherStartTile(lastIdiom);
    std::vector<std::string> untried = sameSound ? *sameSound : std::vector<std::string>();
    std::string t;
    // Tries the homophones in random order, each once, until one yields an idiom.
    while (tempListRightIdiom.empty() && !untried.empty()) {
      const auto i = static_cast<size_t>(RandomIndex(untried.size()));
      t = untried[i];
      SelectIdiom(t, count);
      untried.erase(untried.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (!tempListRightIdiom.empty()) {
      start = IdiomChainStart::kHomophone;
      alreadyUsedTile.push_back(t);
      Tell(fmt::format("无法找到以“{}”开头的成语，已将其转换为以“{}”开头的成语", c, t));
    }
  }
  // Used characters are not looked at here, so a level can be made as long as the easy list holds
  // anything.
  if (tempListRightIdiom.empty() && !easyBank.empty()) {
    start = IdiomChainStart::kUnrelated;
    tempListRightIdiom.push_back(easyBank[static_cast<size_t>(RandomIndex(easyBank.size()))]);
    const std::string f = FirstOf(tempListRightIdiom.back());
    alreadyUsedTile.push_back(f);
    Tell(fmt::format("无法找到以“{}”以及同音字开头的成语，已将其转换为以“{}”开头的成语", c, f));
  }
  // Draws without putting back: with three idioms found, a count of 2 takes two of them and a
  // count of 5 takes all three.
  while (std::ssize(result) < count && !tempListRightIdiom.empty()) {
    const auto i = static_cast<size_t>(RandomIndex(tempListRightIdiom.size()));
    result.push_back(tempListRightIdiom[i]);
    tempListRightIdiom.erase(tempListRightIdiom.begin() + static_cast<std::ptrdiff_t>(i));
  }
  return result;
}

// Hard idioms join in only when the easy ones fall short: if 3 are wanted and 2 easy ones fit, the
// fitting hard ones are added and the draw is made from the mixture.
void IdiomChainGenerator::SelectIdiom(const std::string& wordStart, int count) {
  SelectIdiomFromBank(easyTileToIdiom, wordStart);
  if (std::ssize(tempListRightIdiom) < count) SelectIdiomFromBank(hardTileToIdiom, wordStart);
}

// Appends to tempListRightIdiom without clearing it, so that the hard bank can add to what the
// easy one gave.
void IdiomChainGenerator::SelectIdiomFromBank(
    const std::map<std::string, std::vector<std::string>>& tileToIdiom, const std::string& wordStart) {
  const auto found = tileToIdiom.find(wordStart);
  if (found == tileToIdiom.end()) return;
  for (const std::string& idiom : found->second) {
    // The idiom's last character is where the next level would begin, so one that has been used
    // already is refused.
    if (!Holds(alreadyUsedTile, LastOf(idiom))) tempListRightIdiom.push_back(idiom);
  }
}

// The pointer leads into totalPronToTile and holds only until the tables are replaced or cleared.
// Null means that the idiom has no known pronunciation or that no character shares the sound.
const std::vector<std::string>* IdiomChainGenerator::GetOtherStartTile(const std::string& lastIdiom) const {
  const std::string sound = GetPinyinOfStartTile(lastIdiom);
  if (sound.empty()) return nullptr;
  const auto found = totalPronToTile.find(sound);
  return found == totalPronToTile.end() ? nullptr : &found->second;
}

// The next level starts from this idiom's last character, hence the last syllable. An idiom
// without a pronunciation gives an empty text.
std::string IdiomChainGenerator::GetPinyinOfStartTile(const std::string& idiom) const {
  const auto found = pronOfIdiom.find(idiom);
  return found == pronOfIdiom.end() ? std::string() : LastSyllable(found->second);
}

// Distractors come from easy idioms that do not begin with the start character, each drawn at most once, so
// a thin list ends the draw with fewer candidates rather than never.
std::vector<std::string> IdiomChainGenerator::GenAnswerList(int count,
                                                            const std::vector<std::string>& idiomRight) {
  std::vector<std::string> answers;
  std::vector<std::string> realAnswerList;
  if (idiomRight.empty()) return realAnswerList;
  for (const std::string& idiom : idiomRight) {
    const auto characters = IdiomChainCharacters(idiom);
    // The first character is the given start tile, so it is no candidate. Repeats are kept, so
    // that each right idiom can be entered in full: two idioms of four characters give 6 entries,
    // which leaves 4 distractors to reach 10. An empty idiom must not be stepped into, hence the
    // test.
    answers.insert(answers.end(), characters.begin() + (characters.empty() ? 0 : 1), characters.end());
  }
  const std::string s0 = FirstOf(idiomRight.front());
  std::vector<size_t> undrawn(easyBank.size());
  for (size_t i = 0; i < undrawn.size(); ++i) undrawn[i] = i;
  while (std::ssize(answers) < count && !undrawn.empty()) {
    const auto pick = static_cast<size_t>(RandomIndex(undrawn.size()));
    const std::string& distractor = easyBank[undrawn[pick]];
    // The last index fills the gap, which saves shifting the rest: from 0, 1, 2, 3 a pick of 1
    // leaves 0, 3, 2. The order is free because the draw is random.
    undrawn[pick] = undrawn.back();
    undrawn.pop_back();
    const auto characters = IdiomChainCharacters(distractor);
    if (characters.empty() || characters.front() == s0) continue;
    for (size_t k = 1; k < characters.size() && std::ssize(answers) < count; ++k) {
      // Distractors add no character that is already there, neither a right one nor one from an
      // earlier distractor.
      if (!Holds(answers, characters[k])) answers.push_back(characters[k]);
    }
  }
  // Moves the characters over in random order; the right ones were put in first and would
  // otherwise stand at the front of the grid.
  while (!answers.empty()) {
    const auto i = static_cast<size_t>(RandomIndex(answers.size()));
    realAnswerList.push_back(answers[i]);
    answers.erase(answers.begin() + static_cast<std::ptrdiff_t>(i));
  }
  return realAnswerList;
}

}  // namespace game
