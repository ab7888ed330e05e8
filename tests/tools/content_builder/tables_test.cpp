/*
 * Compiles the game's tables and checks the JSON that comes out and the faults that are refused.
 * TablesTest copies the tables into a temporary folder; a test changes single cells with Edit,
 * calls Compile and reads a result with Config. The copy starts from the shipped rows, so
 * expectations about rows that a test does not edit change along with that content. TableFaultTest
 * runs one bad cell per case, and the anthology and tutorial tests work on small texts of their
 * own.
 */
#include "content_builder/tables/tables.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <sstream>

#include "content_builder/core/files.h"
#include "content_builder/tables/anthology.h"
#include "content_builder/tables/compilers.h"
#include "content_builder/tables/tables_step.h"
#include "support/temp_folder.h"

namespace content {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The added separator keeps a last empty piece, which getline would drop: "a\tb\t" gives a, b and
// an empty cell. Joining the pieces with the same separator gives back the text, with its closing
// newline if it had one.
std::vector<std::string> Pieces(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::istringstream stream(text + separator);
  for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(piece);
  return pieces;
}

// Works on a copy of the game's own tables, since only a complete set compiles.
class TablesTest : public testing::Test {
 protected:
  TablesTest() {
    fs::copy(fs::path(CONTENT_SOURCE_DIR) / "idioms.tsv", folder_.path());
    fs::copy(fs::path(CONTENT_SOURCE_DIR) / "tables", folder_.path() / "tables");
  }

  // Sets a cell of the row whose first cell is `key`, and answers its "file:line:".
  std::string Edit(const std::string& name, const std::string& key, const std::string& column,
                   const std::string& value) {
    // The dictionary lies beside the tables folder, not in it.
    const fs::path file = folder_.path() / (name == "idioms" ? "" : "tables") / (name + ".tsv");
    auto lines = Pieces(ReadFile(file), '\n');
    // The column names stand in the first line that does not start with '#'.
    const auto header = Pieces(*std::ranges::find_if(lines, [](auto& l) { return l[0] != '#'; }), '\t');
    // The tab after the key makes the whole cell match, so "1" does not find row 10. A key may
    // itself contain a tab to match the first two cells, as "Sky\t6" does. If no row matches,
    // lines.at() throws.
    const size_t row =
        std::ranges::find_if(lines, [&](auto& l) { return l.starts_with(key + '\t'); }) - lines.begin();
    auto cells = Pieces(lines.at(row), '\t');
    // Once the first cell has been changed, further edits must use its new value as the key. A
    // value with a tab in it adds a cell to the row.
    cells.at(std::ranges::find(header, column) - header.begin()) = value;
    lines[row] = fmt::to_string(fmt::join(cells, "\t"));
    ReplaceFile(file, fmt::to_string(fmt::join(lines, "\n")));
    // Line numbers count from 1, and the replaced row keeps its place, so this is the line that a
    // fault must name.
    return fmt::format("{}:{}:", file.string(), row + 1);
  }

  void Compile() { tables_ = CompileTables(folder_.path()); }
  Json Config(const std::string& name) const {
    // Parses afresh on each call; a name that was not compiled throws.
    return Json::parse(tables_.files.at("Configs/" + name + ".json"));
  }

  test::TempFolder folder_;
  Tables tables_;
};

TEST_F(TablesTest, DictionaryEntriesAreJsonInsideStringsWithTonelessPinyin) {
  Edit("idioms", "深思熟虑", "pool", "hard");
  Edit("idioms", "深思熟虑", "explanation", "反复\"考虑\"。");
  Edit("idioms", "深思熟虑", "source", "");
  Compile();
  // Each entry is a string that holds JSON, not an object, so the quotes around 考虑 stay escaped
  // within it. Without tones lǜ becomes lü: the tone mark goes and the dots stay.
  EXPECT_EQ(Config("wordInfo")["深思熟虑"],
            R"({"pron":"shēn sī shú lǜ","pron_0":"shen si shu lü","word":"深思熟虑","source":"",)"
            R"("expl":"反复\"考虑\"。"})");
  const Json pools = Config("WordTable");
  EXPECT_EQ(std::ranges::count(pools["hard"], Json("深思熟虑")), 1);
  // The pools together are as large as the dictionary, so no idiom may be left out of them or
  // counted twice.
  EXPECT_EQ(pools["easy"].size() + pools["normal"].size() + pools["hard"].size(), Config("wordInfo").size());
  EXPECT_EQ(Config("wordInfoLong"), Json::object());
}

TEST_F(TablesTest, UpgradesRiseOneStepAtATimeFromTheGuidesToTheLastRow) {
  Compile();
  const Json rows = Config("upgrade");
  EXPECT_EQ(rows["2"].dump(), R"({"Wife_number":0,"house":1,"hero":2,"id":2,"levelup":0})");
  EXPECT_EQ(rows["7"]["house"], 2);
  // Starting from the first row makes the first difference 0. The loop relies on Json keeping the
  // order in which keys were written; sorted as text, "10001" would come before "2".
  Json before = rows.front();
  for (const Json& row : rows) {
    for (const char* ladder : {"hero", "house", "Wife_number"}) {
      EXPECT_THAT(row[ladder].get<int>() - before[ladder].get<int>(), testing::AnyOf(0, 1)) << row;
    }
    before = row;
  }
  EXPECT_EQ(before["id"], 10001);
  // The last row has to reach the end of both ladders: its ranks equal the number of names in the
  // stage config.
  EXPECT_EQ(before["hero"], Config("stage")["role"]["name"].size());
  EXPECT_EQ(before["house"], Config("stage")["house"]["name"].size());
}

TEST_F(TablesTest, DerivesWhatTheSourcesLeaveUnsaid) {
  Edit("judge", "1", "idiom", "画蛇添足");
  Edit("judge", "1", "misspelt", "画蛇填足");
  Compile();
  // The position counts characters from 1: 添 and 填 differ in the third place.
  EXPECT_EQ(Config("judge")["1"]["idx"], 3);
  EXPECT_EQ(Config("judge")["1"]["typo"], "填");
  EXPECT_EQ(Config("story")["1"]["word"].dump(), R"(["守","株","待","兔"])");
  EXPECT_EQ(Config("handBookInfo")["1"]["OpenLevel"], 0);
  EXPECT_EQ(Config("handBookInfo")["1"]["Wifeid"][3], 4);
  EXPECT_EQ(Config("shop")["item_pack"]["combo"][0]["rewards"][1]["gtype"], 2);
  EXPECT_EQ(Config("shop")["item_pack"]["single"][0]["rewards"].size(), 1);
  EXPECT_EQ(Config("autoLevelNormal")["93"]["sum"], 13);
  EXPECT_TRUE(Config("autoLevelBarrier").contains("111"));
  EXPECT_EQ(Json::parse(tables_.files.at("Resources/Channels.json"))["channels"][0]["plugin"].dump(),
            R"(["wechat"])");
}

TEST_F(TablesTest, RatingThresholdsBecomeARangeWithMargins) {
  for (auto [column, value] : {std::pair{"great", "5"}, {"good", "20"}, {"slow", "100"}, {"stuck", "400"}}) {
    Edit("adaptive_times", "1", column, value);
  }
  Compile();
  // The range runs from good to slow. up2 is the way from great to good, 20 - 5 = 15, and low2 the
  // way from slow to stuck, 400 - 100 = 300.
  EXPECT_EQ(Config("autoLevelTime")["1"].dump(),
            R"({"id":1,"range":[20,100],"low1":0,"low2":300,"up1":0,"up2":15})");
}

TEST_F(TablesTest, PoemsAreCorrectedAndJoinedByCommas) {
  Compile();
  // The quotes at both ends are part of the match, so the four lines must form one string.
  EXPECT_THAT(Config("poem")["easy"].dump(),
              HasSubstr("\"少小离家老大回,乡音无改鬓毛衰,儿童相见不相识,笑问客从何处来\""));
}

TEST(Anthology, DropsTitlesPoetsAndPunctuation) {
  // The coloured title and poet lines vanish, a line with just % ends a poem, and punctuation
  // splits one line of text into several verses.
  EXPECT_THAT(
      ParseAnthology("\x1b[32m《题》\x1b[m\n\x1b[33m作者：某\x1b[m\n一二，三四？\n“五六”。\n%\n七八！\n%\n"),
      ElementsAre(Poem{"一二", "三四", "五六"}, Poem{"七八"}));
}

// One bad cell: the first four members are the arguments of Edit, the last is a piece of the
// expected message.
struct Fault {
  const char *file, *key, *column, *value, *complaint;
};

// GoogleTest finds this by the argument's type when it prints a parameter; without it a failure
// would show the bytes of the struct.
void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.file << ": " << fault.complaint; }

class TableFaultTest : public TablesTest, public testing::WithParamInterface<Fault> {};

TEST_P(TableFaultTest, IsRefusedWithFileAndLine) {
  const Fault& fault = GetParam();
  const std::string place = Edit(fault.file, fault.key, fault.column, fault.value);
  // The message must hold both the place that Edit answered and the complaint, so the right words
  // on the wrong line fail too.
  EXPECT_THAT([&] { Compile(); },
              ThrowsMessage<ContentError>(AllOf(HasSubstr(place), HasSubstr(fault.complaint))));
}

// Each row breaks one cell of otherwise good tables. For the idiom 迫不及待 the two misspellings
// differ in two characters and in none, the cases on either side of the one allowed. 前不见古人 has
// five characters itself, so its complaint must come from the rest of the poem it opens.
constexpr Fault kFaults[] = {
    {"idioms", "守株待兔", "idiom", "莫名其妙", "already on line"},
    {"idioms", "莫名其妙", "idiom", "莫名其妙也", "not four Chinese"},
    {"idioms", "莫名其妙", "pinyin", "mò míng qímiào", "not a pinyin syllable"},
    {"idioms", "莫名其妙", "pinyin", "mò míng qí", "four syllables"},
    {"idioms", "莫名其妙", "pinyin", "mo ming qi miao", "no tone marks"},
    {"idioms", "莫名其妙", "pool", "simple", "one of easy"},
    {"idioms", "莫名其妙", "explanation", "", "is empty"},
    {"idioms", "莫名其妙", "source", "a\tb", "more than 5 cells"},
    {"heroes", "rank", "name", "title", "columns must be"},
    {"heroes", "2", "level", "3", "guide expects"},
    {"heroes", "9", "level", "5", "at least"},
    {"houses", "9", "level", "9x", "not a whole number"},
    {"recruits", "141", "every", "23", "miss 10001"},
    {"fortune_gods", "2", "need", "30", "at least"},
    {"wives", "1", "group", "99", "at most"},
    {"wives", "1", "talk", "一二三四五六七八九十一二三四五六七八九", "bubble"},
    {"judge", "1", "idiom", "天天向下", "not in the dictionary"},
    {"judge", "1", "misspelt", "迫不急侍", "exactly one character"},
    {"judge", "1", "misspelt", "迫不及待", "exactly one character"},
    {"judge", "1", "id", "700", "at most 699"},
    {"stories", "2", "idiom", "画蛇添脚", "not in the dictionary"},
    {"decorations", "Sky\t6", "cost", "100", "prize"},
    {"decorations", "Sky\t2", "level", "0", "nobody can get"},
    {"memberships", "vip_life", "basis", "month", "life comes first"},
    {"gifts", "energy_small", "goods", "vip_life", "already on sale"},
    {"channels", "pubtest", "adNativeId", "", "needs adNativeId"},
    {"adaptive_boards", "11", "blanks", "15", "at most 11"},
    {"adaptive_grades", "1", "barriers", "11", "not a barrier board"},
    {"adaptive_grades", "1", "barriers", "", "no board for class 0"},
    {"poems", "easy", "opening", "床前明月亮", "no quatrain"},
    {"poems", "easy", "opening", "前不见古人", "five characters"},
};
INSTANTIATE_TEST_SUITE_P(Cells, TableFaultTest, testing::ValuesIn(kFaults));

TEST_F(TablesTest, RefusesAMisspellingThatIsAnIdiomItself) {
  Edit("judge", "1", "idiom", "言而有信");
  // The two differ in one character, which the rule on misspellings allows, so the refusal has to
  // come from finding 言而无信 in the dictionary.
  Edit("judge", "1", "misspelt", "言而无信");
  EXPECT_THAT([&] { Compile(); }, ThrowsMessage<ContentError>(HasSubstr("an idiom too")));
}

TEST_F(TablesTest, RefusesToLoseACompanionThatTheGameNames) {
  // Giving the row another id leaves none with 68. No line is expected in the message, because no
  // row is left to name.
  Edit("wives", "68", "id", "69");
  EXPECT_THAT([&] { Compile(); }, ThrowsMessage<ContentError>(HasSubstr("companion with id 68")));
}

TEST_F(TablesTest, RefusesARowWhoseArtIsMissing) {
  Compile();
  Context context(folder_.path(), folder_ / "cache");
  // Compile is called first to learn which files the tables need. Empty files satisfy the check,
  // so writing them all but one leaves a single row to complain about.
  for (const Tables::Need& need : tables_.needs) {
    if (need.path != "Textures/WifeIcon/wife_4.png") context.Write(need.path, "");
  }
  EXPECT_THAT([&] { BuildTables(context); },
              ThrowsMessage<ContentError>(AllOf(HasSubstr("wives.tsv:"), HasSubstr("WifeIcon/wife_4.png"))));
}

// The build turns away exactly the step files that the game would, and names the step.
TEST(TutorialSteps, AreCheckedAsTheGameReadsThem) {
  // A good closing step with a save id. Added after the step under test, it keeps the rule about
  // the last step from hiding that step's own fault.
  const std::string last = R"({"type":1,"saveid":1,"modal":0,"waitTime":0})";
  const struct {
    std::string steps;
    const char* fault;  // Null when the file is taken.
  } cases[] = {
      {R"({"type":"2","saveid":"0","modal":"-1","waitTime":"0.5"},)" + last, nullptr},
      {R"({"type":1,"saveid":0,"modal":0.45,"waitTime":0.2,"optional":1},)" + last, nullptr},
      {R"({"type":1,"saveid":0,"modal":"dim","waitTime":0},)" + last, "step 0"},
      {R"({"type":1,"saveid":0,"modal":0,"waitTime":true},)" + last, "step 0"},
      {R"({"type":1,"saveid":0,"modal":0,"waitTime":"nan"},)" + last, "step 0"},
      {R"({"type":1,"saveid":0.5,"modal":0,"waitTime":0},)" + last, "step 0"},
      {R"({"type":1,"saveid":0,"modal":0,"waitTime":0,"optional":"yes"},)" + last, "step 0"},
      {R"({"type":3,"saveid":0,"modal":0,"waitTime":0},)" + last, "step 0"},
      {last + R"(,{"type":1,"modal":0,"waitTime":0})", "step 1"},
      {last + R"(,{"type":1,"saveid":0,"modal":0,"waitTime":0})", "the last step needs a save id"},
  };
  for (const auto& [steps, fault] : cases) {
    SCOPED_TRACE(steps);
    // A new folder for each case leaves probe.json as the one file to compile.
    const test::TempFolder folder;
    folder.Write("probe.json", "[" + steps + "]");
    Tables tables;
    if (fault) {
      EXPECT_THAT([&] { CompileTutorials(folder.path(), tables); },
                  ThrowsMessage<ContentError>(HasSubstr(fault)));
    } else {
      CompileTutorials(folder.path(), tables);
      EXPECT_TRUE(tables.files.contains("Configs/probe.json"));
    }
  }
}

}  // namespace
}  // namespace content
