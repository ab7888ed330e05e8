/*
 * Builds small tables of level records and checks what the config manager hands out for a level
 * number. A record starts as JSON text inside a JSON table, is decoded when its level is looked
 * up, and is then kept, so later lookups share one object. A lookup prefers a record from the
 * server, then the level table, and writes the current play mode into the record it returns. Rows
 * that do not decode or that break a board rule give nullptr and a log line.
 */
#include "config_test.h"
#include "data/init_mark.h"
#include "engine/core/utf.h"

namespace test {
namespace {

using game::ConfFirst;

// A sound record of one idiom across the bottom row, with one blank.
game::Json Record(int id, const char* idiom = "一心一意") {
  // Split by code point, since each Chinese character takes several bytes in UTF-8 and must become
  // one cell of its own.
  const std::u32string characters = engine::ToUtf32(idiom);
  game::Json word = game::Json::array();
  for (const char32_t character : characters) word.push_back(engine::ToUtf8(character));
  // The lists run in parallel: cell i holds word[i] at posx[i], posy[i]. The answer holds cell
  // indexes, so 1 means the second character. The mod of 1 is there to be overwritten by a lookup.
  return {{"word", word},     {"posx", {0, 1, 2, 3}}, {"posy", {0, 0, 0, 0}},
          {"idiom", {idiom}}, {"answer", {1}},        {"id", id},
          {"mod", 1}};
}

// Level records as the level generator writes them: each row is its own JSON text.
std::string LevelTable(int count) {
  game::Json table = game::Json::object();
  // The inner dump makes the row a string value, so the outer dump escapes it and the result is
  // JSON within JSON. Keys are the level numbers as text, from 1.
  for (int level = 1; level <= count; ++level) table[std::to_string(level)] = Record(level).dump();
  return table.dump();
}

// Starts each test with levels 1 to 5 in place of the level table; a test that needs bad rows
// decodes another table over it.
class ConfigLevelsTest : public ConfigTest {
 protected:
  ConfigLevelsTest() { config.confFirst.Value->DecodeFromJson(LevelTable(5), "first.json"); }
};

TEST_F(ConfigLevelsTest, PastTheLastLevelTheOneBeforeItIsPlayed) {
  EXPECT_EQ(config.GetQuestionConfByLvl(1)->id, 1);
  EXPECT_EQ(config.GetQuestionConfByLvl(5)->id, 5);
  // With five records, 6 and 900 both give id 4, one short of the last record, while level 5
  // itself still gives 5.
  EXPECT_EQ(config.GetQuestionConfByLvl(6)->id, 4);
  EXPECT_EQ(config.GetQuestionConfByLvl(900)->id, 4);
  EXPECT_EQ(config.GetQuestionConfByLvl(3)->answer, std::vector<int>{1});
  // An empty table has no record to fall back on, so even level 1 gives nullptr.
  config.confFirst.Value->DecodeFromJson("{}", "first.json");
  EXPECT_EQ(config.GetQuestionConfByLvl(1), nullptr);
}

TEST_F(ConfigLevelsTest, OneObjectPerLevelWhoseModeFollowsTheLatestLookup) {
  // Keeps the shared record so that the checks below can see later lookups change it through this
  // same pointer.
  const auto record = config.GetQuestionConfByLvl(2);
  EXPECT_EQ(record->mod, 0) << "the file's mode is replaced";
  struct Case {
    bool festival, boss, gold;
    game::SpecialLevelMod mod;
  };
  // Each row switches off the strongest flag still set, which fixes the order: festival before
  // boss, boss before gold, and normal when none is set.
  for (const Case& c : std::vector<Case>{{true, true, true, game::SpecialLevelMod::Festival},
                                         {false, true, true, game::SpecialLevelMod::Boss},
                                         {false, false, true, game::SpecialLevelMod::Diamond},
                                         {false, false, false, game::SpecialLevelMod::Normal}}) {
    host->festival = c.festival;
    host->boss = c.boss;
    host->gold = c.gold;
    // This lookup has to come before the check of mod, because the mode is written during the
    // lookup and not when a host flag changes.
    EXPECT_EQ(config.GetQuestionConfByLvl(2), record);
    EXPECT_EQ(record->mod, static_cast<int>(c.mod));
  }
  // Five lookups of level 2 have decoded one row; the other four rows are still plain text.
  EXPECT_EQ(config.confFirst.Value->datas.size(), 1u);
}

TEST_F(ConfigLevelsTest, AServerRecordComesFirst) {
  auto online = std::make_shared<ConfFirst>();
  // The record goes straight into the map of server records, so it gets by with an id and a word
  // and no positions.
  online->id = 3;
  online->word = {"月"};
  config.confFirstOnline[3] = online;
  host->gold = true;
  EXPECT_EQ(config.GetQuestionConfByLvl(3), online);
  // The gold flag sets the mode of a server record just as it does for one from the table.
  EXPECT_EQ(online->mod, 3);
  EXPECT_TRUE(Logged("question from online:3"));
  // The online lookup does not fall back: level 4 is in the table, yet it gives nullptr here.
  EXPECT_EQ(config.GetQuestionConfByLvlOnline(4), nullptr);
}

TEST_F(ConfigLevelsTest, ABadRowIsLoggedAndTriedAgain) {
  game::Json table = game::Json::parse(LevelTable(3));
  // Row 2 is valid JSON with a member of the wrong type, and row 3 is not JSON at all. Both are
  // still strings, so the table around them decodes and the trouble shows only per row.
  table["2"] = R"({"id": "two"})";
  table["3"] = "not json";
  config.confFirst.Value->DecodeFromJson(table.dump(), "first.json");
  for (const int level : {2, 3}) {
    EXPECT_EQ(config.GetQuestionConfByLvl(level), nullptr);
    // The second lookup must fail like the first. A failed row leaves no entry in datas, so no
    // half-filled record can be returned later.
    EXPECT_EQ(config.GetQuestionConfByLvl(level), nullptr);
    EXPECT_FALSE(config.confFirst.Value->datas.contains(level));
  }
  EXPECT_TRUE(Logged("first.json row 2: id: expected a number")) << "the log names the table, row and member";
  EXPECT_TRUE(Logged("first.json row 3:"));
  // Bad neighbours do not cost a sound row its level.
  EXPECT_EQ(config.GetQuestionConfByLvl(1)->id, 1);
}

TEST_F(ConfigLevelsTest, ARecordThatBreaksARuleOfTheBoardIsNeverPlayed) {
  game::Json table = game::Json::parse(LevelTable(3));
  game::Json twice = Record(2);
  // Both entries name a cell that exists, so it is the repetition alone that gets the record
  // refused.
  twice["answer"] = {1, 1};
  table["2"] = twice.dump();
  game::Json notAnIdiomOfTheBoard = Record(3);
  // The board's row reads 一心一意, which differs in the third character, so no line of cells spells
  // this idiom.
  notAnIdiomOfTheBoard["idiom"] = {"一心二意"};
  table["3"] = notAnIdiomOfTheBoard.dump();
  config.confFirst.Value->DecodeFromJson(table.dump(), "first.json");
  EXPECT_EQ(config.GetQuestionConfByLvl(2), nullptr);
  EXPECT_EQ(config.GetQuestionConfByLvl(3), nullptr);
  EXPECT_TRUE(Logged("first.json row 2 is refused: answer names cell 1 twice"));
  EXPECT_TRUE(Logged("first.json row 3 is refused: 一心二意 is no whole row or column of the board"));
  EXPECT_EQ(config.GetQuestionConfByLvl(1)->id, 1);
}

TEST_F(ConfigLevelsTest, BackupLevelsDecodeByIndex) {
  // Decoding replaces the contents of this same list, so the reference stays good for the checks
  // after it.
  auto& backup = *config.backupFirst.Value;
  EXPECT_GE(backup.Count(), 100) << "the content's stand-ins";
  game::Json offTheBoard = Record(9);
  offTheBoard["posx"] = {6, 7, 8, 9};
  backup.DecodeFromJson(game::Json({Record(7).dump(), Record(8).dump(), "[]", offTheBoard.dump()}).dump(),
                        "firstBackup.json");
  // Count covers the rows as they arrived, the two unusable ones included. Indexes start at 0, so
  // 0 to 3 are in range and -1 and 4 give nullptr.
  ASSERT_EQ(backup.Count(), 4);
  EXPECT_EQ(backup.TryGetValue(3), nullptr) << "a record off the board is refused";
  EXPECT_TRUE(Logged("firstBackup.json row 3 is refused: cell 3 is off the board"));
  EXPECT_EQ(backup.TryGetValue(-1), nullptr);
  EXPECT_EQ(backup.TryGetValue(4), nullptr);
  EXPECT_EQ(backup.TryGetValue(2), nullptr) << "an array is no record";
  EXPECT_EQ(backup.TryGetValue(1)->id, 8);
  EXPECT_EQ(backup.TryGetValue(1), backup.TryGetValue(1));
  // Only row 1 is stored: row 0 was not asked for, and rows 2 and 3 were turned down.
  EXPECT_EQ(backup.datas.size(), 1u);
}

TEST_F(ConfigLevelsTest, LevelsFromTheServer) {
  host->playerLevel = 40;
  game::Json confs = {Record(41, "天长地久"), Record(42), Record(43)};
  // The four cells are numbered 0 to 3, so an answer of 9 points at nothing.
  confs[2]["answer"] = {9};
  host->rangeReply = Reply(game::Json{{"confs", confs}}.dump());
  Await(config.CheckQuestionConfOnline());
  EXPECT_TRUE(host->requests.empty()) << "asked while offline";

  // The network mark sits in a singleton, apart from the config and the host, and the check above
  // ran with it unset.
  game::InitMark::Instance().hasNetwork = true;
  Await(config.CheckQuestionConfOnline());
  // The range starts at the player's own level and ends five above it: 40 to 45.
  EXPECT_THAT(host->requests, testing::ElementsAre("FirstRange playerId=77 start=40 end=45"));
  ASSERT_NE(config.GetQuestionConfByLvlOnline(41), nullptr);
  // The table ends at level 5, so without the server's record this lookup would return record 4
  // and its different characters.
  EXPECT_EQ(config.GetQuestionConfByLvl(41)->word, (std::vector<std::string>{"天", "长", "地", "久"}));
  EXPECT_NE(config.GetQuestionConfByLvlOnline(42), nullptr);
  // A broken board rule drops just that record; 41 and 42 from the same reply are kept. The logged
  // count of 3 still includes it.
  EXPECT_EQ(config.GetQuestionConfByLvlOnline(43), nullptr);
  EXPECT_TRUE(Logged("level 43 from the server is refused: answer names cell 9, which is not there"));
  EXPECT_TRUE(Logged("question from online count:3"));

  // The next level is known now, so nothing is asked.
  Await(config.CheckQuestionConfOnline());
  EXPECT_EQ(host->requests.size(), 1u);

  // Level 51 is not known yet, so the config asks again, and this time one id of the wrong type
  // spoils the decoding of the whole reply.
  host->playerLevel = 50;
  host->rangeReply = Reply(R"({"confs": [{"id": 51}, {"id": "fifty-two"}]})");
  Await(config.CheckQuestionConfOnline());
  EXPECT_EQ(config.GetQuestionConfByLvlOnline(51), nullptr) << "a reply that does not fit is dropped whole";
}

}  // namespace
}  // namespace test
