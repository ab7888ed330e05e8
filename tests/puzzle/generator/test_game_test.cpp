/*
 * Checks the test bench's advertising rate, its lookup of readings and its export of the table's
 * idioms, each on a bench created after the config tables have loaded.
 */
#include "puzzle/generator/test_game.h"

#include <nlohmann/json.hpp>

#include <fstream>

#include "config/config_mgr.h"
#include "support/framework_test.h"

namespace test {
namespace {

class TestGameTest : public FrameworkTest {
 protected:
  TestGameTest() { Await(game::ConfigMgr::Instance().Init()); }
  game::TestGame bench;
};

TEST_F(TestGameTest, TheAdvertisingTrialGrowsEveryThirdLevel) {
  // The rate holds between multiples of three: level 5 still has level 3's 0.3, and level 6 moves
  // to 0.51.
  for (const auto [level, rate] :
       {std::pair(2, 0.0f), std::pair(3, 0.3f), std::pair(5, 0.3f), std::pair(6, 0.51f)}) {
    bench.level = level;
    bench.TestAdvertisementRate();
    EXPECT_FLOAT_EQ(bench.adRate, rate) << level;
  }
}

TEST_F(TestGameTest, ReadingsComeFromTheDictionaryAndUnknownCharactersAreNoted) {
  bench.InitWordInfo();
  EXPECT_EQ(bench.GetPron("万马奔腾"), "wàn mǎ bēn téng");
  EXPECT_EQ(bench.GetPron_0("万马奔腾"), "wan ma ben teng");
  EXPECT_EQ(bench.listPron.at("猪"), "zhū") << "one of the readings the dictionary lacks";
  EXPECT_EQ(bench.GetPron("万𠀀马𠀁"), "wàn xxx mǎ xxx");
  // The phrase holds two unknown characters, but only the first is noted against it. The other map
  // stays empty because GetPron_0 was asked about a known phrase alone.
  EXPECT_EQ(bench.wordToPron, (std::map<std::string, std::string>{{"万𠀀马𠀁", "𠀀"}}));
  EXPECT_TRUE(bench.wordToPron0.empty());
}

TEST_F(TestGameTest, TheLevelTablesIdiomsAreExportedWithTheirEntries) {
  bench.TestWrongIdiom(dataFolder.path());
  std::ifstream file(dataFolder / "wrongidiom.json");
  const auto exported = nlohmann::json::parse(file);
  ASSERT_TRUE(exported.contains("万马奔腾"));
  // Each exported entry is JSON text inside a JSON string, so it is parsed a second time.
  EXPECT_EQ(nlohmann::json::parse(exported["万马奔腾"].get<std::string>())["pron"], "wàn mǎ bēn téng");
  EXPECT_TRUE(std::filesystem::exists(dataFolder / "noPron.json"));
  EXPECT_TRUE(std::filesystem::exists(dataFolder / "noPron0.json"));
}

}  // namespace
}  // namespace test
