/*
 * Feeds broken, ill-typed and missing tables to the loader and checks that each fault is named
 * while the caller is left with usable data. Decode returns an error text, empty on success, and
 * changes its target only when the whole text fits. With whole files missing, the manager still
 * answers its lookups with empty results.
 */
#include "config_test.h"

namespace test {
namespace {

using game::ConfWifeInfo;
using game::LazyConf;
using Wives = std::map<int, ConfWifeInfo>;

TEST(ConfigMalformedTest, ATableThatDoesNotParseIsNamedAndLeftAsItWas) {
  struct Case {
    const char* text;
    const char* error;
  };
  // An error names the table, then the path to the fault: 1.pro is member pro of row 1. The id
  // 4294967297 is 2^32 + 1, which would pass for 1 if it were cut to 32 bits. Only the start is
  // compared, since the parser words the rest of its own errors.
  for (const Case& c : std::vector<Case>{
           {R"({"1": {"id": 1, "pro": "many"}})", "wife.json: 1.pro: expected a number, found string"},
           {R"({"one": {"id": 1}})", "wife.json: one: the text is no whole number"},
           {R"({"1": {"id": 1)", "wife.json: [json.exception.parse_error"},
           {R"([{"id": 1}])", "wife.json: expected an object, found array"},
           {R"({"1": {"id": 4294967297}})", "wife.json: 1.id: the number is out of range"},
           {"", "wife.json: [json.exception.parse_error"},
       }) {
    // The entry 9 is in none of the texts, so finding one entry afterwards shows that nothing was
    // cleared or added.
    Wives wives{{9, ConfWifeInfo{.id = 9}}};
    EXPECT_THAT(LazyConf<Wives>::Decode("wife.json", c.text, wives), testing::StartsWith(c.error)) << c.text;
    EXPECT_EQ(wives.size(), 1u) << c.text;
  }
  Wives wives;
  EXPECT_EQ(LazyConf<Wives>::Decode("wife.json", R"({"1": {"id": 1, "newField": [1]}})", wives), "");
  EXPECT_EQ(wives.at(1).id, 1) << "unknown members are passed over";
}

TEST(ConfigMalformedTest, ATableOfRowsMustHoldTexts) {
  using Levels = game::LazyDictionary<int, game::ConfFirst>;
  Levels levels;
  ASSERT_EQ(LazyConf<Levels>::Decode("first.json", R"({"1": "{\"id\": 1}"})", levels), "");
  // In turn: a row that is an object and not a string, a key that is no number, an array in place
  // of the object, and a byte that is not valid UTF-8.
  for (const char* text : {R"({"2": {"id": 2}})", R"({"x": "{}"})", R"(["{}"])",
                           "{\"2\": \""
                           "\xff"
                           "\"}"}) {
    EXPECT_THAT(LazyConf<Levels>::Decode("first.json", text, levels), testing::StartsWith("first.json: "))
        << text;
    // Row 1 from the sound table outlasts each failure, and row 2 never gets in.
    EXPECT_EQ(levels.Keys(), std::vector<int>{1}) << text;
  }
  game::LazyList<game::ConfFirst> backup;
  EXPECT_THAT(LazyConf<game::LazyList<game::ConfFirst>>::Decode("firstBackup.json", R"([1])", backup),
              testing::StartsWith("firstBackup.json: 0: expected a text"));
}

using ConfigMissingTest = FrameworkTest;

TEST_F(ConfigMissingTest, MissingTablesLeaveEmptyOnesAndAnError) {
  game::ConfigMgr config("Assets/Res/NoConfigs/");
  // Init returns the error of one table; the others missing are found through the log.
  EXPECT_EQ(Await(config.Init()), "Assets/Res/NoConfigs/upgrade.json: the content has no such file");
  for (const char* table : {"wife.json", "shop.json", "redBagUpgrade.json"})
    EXPECT_TRUE(Logged(table)) << table;
  EXPECT_FALSE(Logged("NoConfigs/first.json:")) << "the level records may be absent";
  EXPECT_FALSE(Logged("NoConfigs/firstBackup.json:"));
  EXPECT_EQ(config.GetQuestionConfByLvl(1), nullptr);
  EXPECT_EQ(config.GetRelatedLvlConfByLevel(5), nullptr);
  // 0 stands for no level up in the range, the same answer as for a player who already has all
  // that is asked.
  EXPECT_EQ(config.FindNextLvlUp(1, 100, 1, 1, 0), 0);
  EXPECT_TRUE(config.GeUpgradeKeyLevels().empty());
  EXPECT_EQ(config.GetRoleNameByLvl(1), "");
  EXPECT_EQ(config.GetWordDetail("一心一意"), nullptr);
  // With no companions to draw from, the draw gives its fallback id, 4.
  EXPECT_EQ(config.GetNextWifeId({}), 4);
  EXPECT_EQ(config.GetOnlineConf().topLvl, 11400);
  EXPECT_EQ(config.GetOnlineConf().iap, config.confIap.Value);
  // There is no last row to continue from here, so the call has to return without adding any.
  config.UpdateLvlConfLevel();
}

}  // namespace
}  // namespace test
