/*
 * Runs the idiom chain generator on small hand-written word lists, then on the game's own tables,
 * and checks the idioms, candidates and kind of start that each level gets. The generator is one
 * shared instance, so both fixtures fill it before a test and drop it with DestoryGenerator
 * afterwards. The used start characters live in that instance too, so a test resets them wherever
 * a new run is meant to begin. The generator picks at random, so most checks compare sets, counts
 * and bounds, and name an exact idiom only where the lists leave one choice.
 */
#include "modes/chain/generator/idiom_chain_generator.h"

#include <algorithm>
#include <map>
#include <set>

#include "config/config_mgr.h"
#include "support/framework_test.h"

namespace test {
namespace {

using game::IdiomChainCharacters;
using game::IdiomChainGenerator;
using game::IdiomChainLevelConf;
using game::IdiomChainStart;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

// The characters a player still has to find once the start is given: 意气风发 gives 气, 风, 发. The erase
// needs at least one character, so an empty idiom must not come here.
std::vector<std::string> Tail(const std::string& idiom) {
  auto characters = IdiomChainCharacters(idiom);
  characters.erase(characters.begin());
  return characters;
}

// Goes through IdiomChainCharacters because a Chinese character takes several bytes in UTF-8; the
// string's own front() would give a single byte.
std::string First(const std::string& idiom) { return IdiomChainCharacters(idiom).front(); }
std::string Last(const std::string& idiom) { return IdiomChainCharacters(idiom).back(); }

// Small word lists that show one rule each.
class ChainGeneratorTest : public EngineTest {
 protected:
  ChainGeneratorTest() {
    // Collects the messages so that a test can compare their exact words and order.
    generator.toast = [this](const std::string& text) { toasts.push_back(text); };
  }
  ~ChainGeneratorTest() override { generator.DestoryGenerator(); }

  void Build(const std::vector<std::string>& easy, const std::vector<std::string>& hard = {},
             const std::vector<std::pair<std::string, std::string>>& sounds = {}) {
    // Fills the generator straight from the lists, without the config tables. Each entry of sounds
    // pairs an idiom with its spoken syllables, one per character, parted by spaces.
    generator.Build(easy, hard, sounds);
    // Lets a test build twice: starts used with the first lists must not rule out idioms of the
    // second.
    generator.ClearUsedTile();
  }

  IdiomChainGenerator& generator = IdiomChainGenerator::Instance();
  std::vector<std::string> toasts;
};

TEST_F(ChainGeneratorTest, ALevelHoldsUpToThreeIdiomsOfItsStartAndFiveCandidatesForEach) {
  Build({"一心一意", "意气风发", "意味深长", "意犹未尽", "意想不到", "长命百岁", "发扬光大", "大功告成",
         "天下太平", "心花怒放", "春暖花开", "万紫千红", "风和日丽", "四面八方", "五湖四海"});
  // The first level has no idiom to go on from, so the last idiom is empty. One idiom is wanted,
  // and its three needed characters leave room for two distractors.
  const IdiomChainLevelConf first = generator.GenerateLevelConf(1, "");
  ASSERT_EQ(first.idiomRight.size(), 1u);
  ASSERT_EQ(first.answers.size(), 5u);
  for (const std::string& character : Tail(first.idiomRight.front()))
    EXPECT_THAT(first.answers, Contains(character));

  // Level, idioms wanted, candidates wanted. Level 8 still gets three idioms, which shows the cap;
  // four idioms of the list begin with 意, so the list is not what limits it.
  for (const auto [level, idioms, candidates] :
       {std::tuple(2, 2u, 10u), std::tuple(3, 3u, 15u), std::tuple(8, 3u, 15u)}) {
    generator.ClearUsedTile();
    const IdiomChainLevelConf conf = generator.GenerateLevelConf(level, "一心一意");
    EXPECT_EQ(conf.start, IdiomChainStart::kChained);
    ASSERT_EQ(conf.idiomRight.size(), idioms) << level;
    EXPECT_EQ(conf.answers.size(), candidates) << level;
    std::vector<std::string> needed;
    for (const std::string& idiom : conf.idiomRight) {
      EXPECT_EQ(First(idiom), "意") << idiom;
      for (const std::string& character : Tail(idiom)) needed.push_back(character);
    }
    // Every character an accepted idiom needs is there, and no distractor repeats one already there.
    std::vector<std::string> rest = conf.answers;
    for (const std::string& character : needed) {
      // Takes out one copy for each need, so a character that two idioms need must be there twice.
      // What stays in rest are the distractors: six of fifteen when three idioms need nine
      // characters.
      const auto found = std::ranges::find(rest, character);
      ASSERT_NE(found, rest.end()) << character;
      rest.erase(found);
    }
    const std::set<std::string> distinct(rest.begin(), rest.end());
    EXPECT_EQ(distinct.size(), rest.size());
    for (const std::string& character : rest) EXPECT_THAT(needed, testing::Not(Contains(character)));
  }
}

TEST_F(ChainGeneratorTest, NoAcceptedIdiomEndsWithAStartOfTheRunAndTheHardListOnlyMakesUpTheCount) {
  Build({"春风得意", "意气风发", "意味深长"}, {"意外之春", "意兴阑珊", "意马心猿"});
  // Set by hand, as if the run had begun with 春风得意. 意外之春 fits the start 意 but ends with 春, so
  // accepting it would lead back to a used start.
  generator.alreadyUsedTile = {"春"};
  IdiomChainLevelConf conf = generator.GenerateLevelConf(2, "春风得意");
  EXPECT_THAT(conf.idiomRight, testing::Each(testing::Not("意外之春")));
  EXPECT_EQ(conf.idiomRight.size(), 2u);
  EXPECT_THAT(conf.idiomRight, testing::Each(testing::AnyOf("意气风发", "意味深长")))
      << "the easy list gives two";

  std::multiset<std::string> seen;
  // One run could miss 意外之春 by chance, so the draw is repeated. Level 3 wants three idioms and the
  // easy list has two that fit, which leaves one place for the hard list.
  for (int run = 0; run < 40; ++run) {
    // Assigning replaces the whole list, so nothing used in the run before narrows this one.
    generator.alreadyUsedTile = {"春"};
    for (const std::string& idiom : generator.GenerateLevelConf(3, "春风得意").idiomRight) seen.insert(idiom);
  }
  EXPECT_EQ(seen.count("意外之春"), 0u);
  EXPECT_GT(seen.count("意兴阑珊") + seen.count("意马心猿"), 0u)
      << "three wanted, the easy list has two more";
}

TEST_F(ChainGeneratorTest, ADeadEndTurnsToACharacterOfTheSameSoundOrElseToARandomIdiomAndSaysSo) {
  // 意 ends the chain; 亿 and 艺 sound alike, and only 艺 begins an idiom of the lists.
  Build({"一心一意", "艺高胆大"}, {},
        {{"一心一意", "yi xin yi yi"}, {"亿万富翁", "yi wan fu weng"}, {"艺高胆大", "yi gao dan da"}});
  // The sound looked up is the last syllable of the last idiom's row, yi, because no idiom in the
  // lists begins with 意 itself.
  const IdiomChainLevelConf homophone = generator.GenerateLevelConf(2, "一心一意");
  EXPECT_EQ(homophone.start, IdiomChainStart::kHomophone);
  EXPECT_THAT(homophone.idiomRight, ElementsAre("艺高胆大"));
  EXPECT_THAT(toasts, ElementsAre("无法找到以“意”开头的成语，已将其转换为以“艺”开头的成语"));
  // The entries are the first characters of the dictionary rows that begin with yi. 亿 is among
  // them though no listed idiom begins with it, so a character found here may still lead nowhere.
  EXPECT_THAT(*generator.GetOtherStartTile("一心一意"), ElementsAre("一", "亿", "艺"))
      << "the map keeps every sound";

  toasts.clear();
  // 大 begins no listed idiom, and no row begins with the sound da, so both the chain and the
  // same-sound step fail and the random pick is left.
  const IdiomChainLevelConf unrelated = generator.GenerateLevelConf(3, "艺高胆大");
  EXPECT_EQ(unrelated.start, IdiomChainStart::kUnrelated) << "no dictionary row knows the sound of 大";
  ASSERT_EQ(unrelated.idiomRight.size(), 1u);
  // The pick is random, so the expected words are put together from the idiom that was chosen.
  EXPECT_THAT(toasts, ElementsAre("无法找到以“大”以及同音字开头的成语，已将其转换为以“" +
                                  First(unrelated.idiomRight.front()) + "”开头的成语"));
}

// Distractors come from a finite set: a list that cannot fill the candidates gives fewer, and an empty list
// gives no idiom at all.
TEST_F(ChainGeneratorTest, ThinListsGiveFewerCandidatesAndAnEmptyListGivesNoIdiom) {
  Build({"一心一意", "一五一十", "一马当先"});
  // Five candidates are wanted, but only the three needed characters come back.
  const IdiomChainLevelConf first = generator.GenerateLevelConf(1, "");
  EXPECT_THAT(Tail(first.idiomRight.front()), UnorderedElementsAreArray(first.answers))
      << "every other idiom begins with the start character too";

  Build({"意气风发", "意气相投", "长话短说", "说一不二"});
  // Level 3 asks for fifteen candidates even though only two idioms fit; twelve is already more
  // than five for each idiom found. Six are needed characters, and the other six are the tails of
  // 长话短说 and 说一不二.
  const IdiomChainLevelConf shared = generator.GenerateLevelConf(3, "一心一意");
  EXPECT_THAT(shared.idiomRight, UnorderedElementsAreArray({"意气风发", "意气相投"}));
  EXPECT_THAT(shared.answers, UnorderedElementsAreArray(
                                  {"气", "风", "发", "气", "相", "投", "话", "短", "说", "一", "不", "二"}))
      << "a character two idioms need comes twice, and the distractors run out at twelve";

  Build({});
  // An empty idiomRight is a normal result, so a caller has to test it before taking its front.
  EXPECT_THAT(generator.GenerateLevelConf(1, "").idiomRight, IsEmpty());
  EXPECT_THAT(generator.GenerateLevelConf(2, "一心一意").idiomRight, IsEmpty());
  EXPECT_THAT(generator.GenerateLevelConf(2, "一心一意").answers, IsEmpty());
}

// The game's own tables: over a thousand runs of eight levels, with the player forming any accepted idiom,
// at most one level in ten starts from an unrelated idiom.
class ChainGeneratorTablesTest : public FrameworkTest {
 protected:
  ChainGeneratorTablesTest() {
    // The tables have to be loaded before InitGenerator, which builds its word lists from them.
    Await(game::ConfigMgr::Instance().Init());
    // The instance is shared, so a callback left by another fixture could point at an object that
    // is gone. Levels must also work with no callback set.
    generator.toast = nullptr;
    Await(generator.InitGenerator());
  }
  ~ChainGeneratorTablesTest() override { generator.DestoryGenerator(); }

  IdiomChainGenerator& generator = IdiomChainGenerator::Instance();
};

TEST_F(ChainGeneratorTablesTest, AtMostOneLevelInTenFallsBackToAnUnrelatedIdiom) {
  ASSERT_TRUE(generator.isInited);
  ASSERT_GT(generator.easyBank.size(), 1000u) << "the real word lists";
  engine::Random& random = engine().random();
  std::map<IdiomChainStart, int> starts;
  int chained = 0;
  for (int run = 0; run < 1000; ++run) {
    generator.ClearUsedTile();
    std::string last;
    for (int level = 1; level <= game::IdiomChainConstVal::MAX_LEVEL; ++level) {
      const IdiomChainLevelConf conf = generator.GenerateLevelConf(level, last);
      ASSERT_FALSE(conf.idiomRight.empty());
      // The first level has no idiom before it, so it says nothing about how well the chain holds.
      if (level > 1) {
        ++starts[conf.start];
        if (conf.start == IdiomChainStart::kChained) {
          EXPECT_EQ(First(conf.idiomRight.front()), Last(last));
          ++chained;
        }
      }
      // The size is passed as the upper bound, which relies on Int leaving that bound out;
      // otherwise the index could run one past the end.
      last = conf.idiomRight[static_cast<size_t>(random.Int(0, static_cast<int>(conf.idiomRight.size())))];
    }
  }
  const int levels = 1000 * (game::IdiomChainConstVal::MAX_LEVEL - 1);
  // Multiplying keeps the comparison in whole numbers: with eight levels a run there are 7000
  // starts, and up to 700 may be unrelated.
  EXPECT_LE(starts[IdiomChainStart::kUnrelated] * 10, levels)
      << "unrelated " << starts[IdiomChainStart::kUnrelated] << ", same sound "
      << starts[IdiomChainStart::kHomophone] << ", chained " << chained << " of " << levels;
  RecordProperty("unrelated", starts[IdiomChainStart::kUnrelated]);
  RecordProperty("homophone", starts[IdiomChainStart::kHomophone]);
}

// The maps are built off the game's thread; a panel closed meanwhile must not find them adopted afterwards.
TEST_F(ChainGeneratorTablesTest, ABuildOvertakenByADropLeavesNothingAndAFreshOneHasTheDictionarysSounds) {
  // The fixture has already built the maps, so they are dropped first and whatever is found later
  // must come from the builds below.
  generator.DestoryGenerator();
  const engine::Task<> overtaken = generator.InitGenerator();
  EXPECT_FALSE(generator.isInited) << "ready a frame on at the soonest";
  generator.DestoryGenerator();
  // Lets the overtaken build run to its end; checking sooner would miss maps adopted late.
  Await(overtaken);
  EXPECT_FALSE(generator.isInited);
  EXPECT_THAT(generator.easyBank, IsEmpty());
  EXPECT_THAT(generator.pronOfIdiom, IsEmpty());

  Await(generator.InitGenerator());
  ASSERT_TRUE(generator.isInited);
  auto& dictionary = *game::ConfigMgr::Instance().confWordInfo.Value;
  EXPECT_EQ(generator.pronOfIdiom.size(), dictionary.Count()) << "every row's sound";
  const std::string idiom = generator.easyBank.front();
  const auto row = dictionary.TryGetValue(idiom);
  ASSERT_TRUE(row);
  EXPECT_EQ(generator.pronOfIdiom.at(idiom), row->pron_0);
}

}  // namespace
}  // namespace test
