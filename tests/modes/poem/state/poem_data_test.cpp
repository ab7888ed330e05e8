/*
 * Checks how poem levels are drawn from a bank, how the start, count and finish requests turn
 * server replies into results and state, and how PoemData loads its table. The generator is a
 * singleton shared by the drawing and the request tests, so the fixture empties its bank and
 * counts before a test fills them. A request test sets a canned reply for a path, awaits the call,
 * and then compares the result with what the generator and the player now hold.
 */
#include "modes/poem/state/poem_data.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>

#include "data/progress/progress_test.h"
#include "engine/core/utf.h"
#include "framework/events/game_global.h"

namespace game {
namespace {

using nlohmann::json;

constexpr char kStart[] = "game/poem/start_game";
constexpr char kCount[] = "game/poem/count";
constexpr char kFinish[] = "game/poem/finish_game";
// Four lines of seven characters with none repeated, so the bank offers 21 different wrong
// characters whichever line is asked.
constexpr char kMaple[] = "月落乌啼霜满天,江枫渔火对愁眠,姑苏城外寒山寺,夜半钟声到客船";

// Splits by code point and not by byte: each of these Chinese characters takes three bytes in
// UTF-8, so 春眠不觉晓 is 15 bytes long but gives five entries.
std::vector<std::string> Chars(const std::string& text) {
  std::vector<std::string> out;
  for (const char32_t c : engine::ToUtf32(text)) out.push_back(engine::ToUtf8(c));
  return out;
}

class PoemDataTest : public test::ProgressTest {
 protected:
  // The uid is compared as the string "42" in the requests that were sent. The generator is reset
  // because it would otherwise carry the bank of the test before.
  PoemDataTest() {
    player().uid = 42;
    generator().bank.clear();
    generator().Cooldown = 0;
    generator().GameLeft = 0;
  }
  static PoemAutoGenerator& generator() { return PoemAutoGenerator::Instance(); }
  // Wraps data as a successful reply with errcode 0; refusals are written out by hand in the
  // tests.
  static std::string Reply(const json& data) { return json{{"errcode", 0}, {"data", data}}.dump(); }
};

// Every draw of a level keeps to the rules, whatever the random source gives.
TEST_F(PoemDataTest, EveryLevelAsksALineOfTwoOrMoreWithOneHalfBlankAndCandidatesThatFit) {
  // The first bank entry is the poem, as levels are drawn with index 0, and further entries just
  // supply wrong characters. The keys of the map also state which lines may be asked at all.
  struct Case {
    std::vector<std::string> bank;
    DifficultyPoem diff;
    // Candidates expected, for each question line that may come.
    std::map<std::string, int> candidates;
  };
  // Blanks and wrong characters together come to 10, 12 and 15 at the three difficulties if the
  // bank has enough. A line of five at Normal has two blanks and ten wrong ones. For 春眠不觉晓 beside
  // the two idioms, only six different characters lie outside the line, so the total stops at 2 +
  // 6 = 8.
  const std::vector<Case> cases = {
      // Seven characters at the first level: three blanks and seven wrong ones.
      {{kMaple},
       DifficultyPoem::Easy,
       {{"月落乌啼霜满天", 10}, {"江枫渔火对愁眠", 10}, {"姑苏城外寒山寺", 10}, {"夜半钟声到客船", 10}}},
      // Wrong characters come from the whole bank.
      {{"白日依山尽,黄河入海流", kMaple}, DifficultyPoem::Normal, {{"白日依山尽", 12}, {"黄河入海流", 12}}},
      {{"白日依山尽,黄河入海流", kMaple}, DifficultyPoem::Hard, {{"白日依山尽", 15}, {"黄河入海流", 15}}},
      // A line whose blanks hold one character twice.
      {{"人人好公,事事如意,春眠不觉晓"},
       DifficultyPoem::Easy,
       {{"人人好公", 10}, {"事事如意", 10}, {"春眠不觉晓", 8}}},
      // Empty pieces are dropped and a single character is never asked; a thin bank gives what it has.
      {{",,春,,床前明月光,"}, DifficultyPoem::Easy, {{"床前明月光", 3}}},
      // No comma at all: the one line is asked.
      {{"春眠不觉晓"}, DifficultyPoem::Easy, {{"春眠不觉晓", 2}}},
      {{"春眠不觉", "晓晓"}, DifficultyPoem::Easy, {{"春眠不觉", 3}}},
  };
  for (const Case& c : cases) {
    generator().bank = c.bank;
    std::map<std::string, int> asked;
    // Many draws are needed for the check after the loop that each askable line came up. With four
    // lines drawn evenly, 200 draws practically cannot leave one out.
    for (int draw = 0; draw < 200; ++draw) {
      const PoemLevelConf conf = generator().GenPoemLevelConfig(0, c.diff);
      const auto lines = PoemAutoGenerator::SplitLines(c.bank[0]);
      ASSERT_EQ(conf.poem, lines);
      const std::string& question = conf.poem.at(conf.idxQuestion);
      ASSERT_TRUE(c.candidates.contains(question)) << question;
      ++asked[question];
      const auto chars = Chars(question);
      const int n = std::ssize(chars);
      // The odd character goes to the given half: seven characters give four and leave three
      // blank, four give two and leave two.
      const int given = n - n / 2;
      ASSERT_EQ(std::ssize(conf.idxTipTile), given) << question;
      // The given characters are one unbroken run at either end of the line. With seven characters
      // the indexes are 0 to 3 or 3 to 6, and the first index tells which.
      const bool front = conf.idxTipTile.front() == 0;
      for (int i = 0; i < given; ++i) ASSERT_EQ(conf.idxTipTile[i], front ? i : n / 2 + i) << question;

      std::vector<std::string> rest = conf.listAnswers;
      ASSERT_EQ(std::ssize(rest), c.candidates.at(question)) << question;
      for (int p = 0; p < n; ++p) {
        if (std::ranges::count(conf.idxTipTile, p)) continue;
        const auto found = std::ranges::find(rest, chars[p]);
        ASSERT_NE(found, rest.end()) << "the blank's own character " << chars[p];
        // One candidate is struck out for each blank, so a doubled character must be there twice:
        // when 人人 is the blank half of 人人好公, two 人 are needed. What remains after the loop is the
        // wrong ones.
        rest.erase(found);
      }
      // A wrong character may be neither doubled nor part of the question line, even of its given
      // half, and the comma between lines must not slip in as a character.
      for (const std::string& wrong : rest) {
        EXPECT_EQ(std::ranges::count(rest, wrong), 1) << wrong;
        EXPECT_EQ(std::ranges::count(chars, wrong), 0) << wrong << " is in the question line";
        EXPECT_NE(wrong, ",");
      }
    }
    EXPECT_EQ(asked.size(), c.candidates.size()) << "every askable line comes up: " << c.bank[0];
  }
}

// Wrong characters are drawn as characters of the bank, not as distinct ones: a common one comes up nearly
// always.
TEST_F(PoemDataTest, ACommonCharacterOfTheBankIsAWrongCandidateMoreOftenThanARareOne) {
  // The 200 copies stand beside twenty characters that occur once, so 山 makes up 200 of the 220
  // characters in the second entry.
  std::string common;
  for (int i = 0; i < 200; ++i) common += "山";
  generator().bank = {"春眠不觉晓", common + "一二三四五六七八九十甲乙丙丁戊己庚辛壬癸"};
  int withCommon = 0;
  // The bar below is 180 of 200 levels, while an even draw would come to about 76, so chance
  // cannot blur the two.
  constexpr int kDraws = 200;
  for (int draw = 0; draw < kDraws; ++draw) {
    const std::vector<std::string> answers =
        generator().GenPoemLevelConfig(0, DifficultyPoem::Easy).listAnswers;
    withCommon += std::ranges::count(answers, "山") > 0 ? 1 : 0;
  }
  // Drawn evenly among the 21 free characters, it would come up in about 8 of 21 levels.
  EXPECT_GT(withCommon, kDraws * 9 / 10);
}

TEST_F(PoemDataTest, TheDifficultyRisesAtTheTenthAndTheFifteenthLevel) {
  // The levels stand on both sides of each step: 9 and 10, then 14 and 15.
  const std::vector<std::pair<int, DifficultyPoem>> cases = {
      {1, DifficultyPoem::Easy},    {9, DifficultyPoem::Easy},  {10, DifficultyPoem::Normal},
      {14, DifficultyPoem::Normal}, {15, DifficultyPoem::Hard}, {40, DifficultyPoem::Hard}};
  for (const auto& [level, diff] : cases) EXPECT_EQ(PoemConstVal::GetDifficulty(level), diff) << level;
}

TEST_F(PoemDataTest, AStartTakesAPlayableBankAndFailsOnARefusalOrABankThatGivesNoGame) {
  // Old values that can be told from those in the replies, so that a failed start which overwrote
  // the bank or the cool-down would be noticed.
  generator().bank = {"旧,诗"};
  generator().Cooldown = 30;
  struct Case {
    std::string reply;
    std::string error;  // "" for any text
    int gameLeft;
  };
  // The rows run in order on one generator that is not reset between them. The two refusals keep
  // the 4 set before the loop, the next three bring their own count, and the last two carry none
  // and are expected to stand at the 0 left before them. In the fourth row the poem 春,花 has no
  // line of two characters to ask.
  const std::vector<Case> failures = {
      {R"({"errcode":42001,"errmsg":""})", "", 4},
      {R"({"errcode":42001,"errmsg":"今天的次数已用完"})", "今天的次数已用完", 4},
      {Reply({{"bank", json::array()}, {"Cooldown", 60}, {"GameLeft", 2}}), "", 2},
      {Reply({{"bank", {"床前明月光", "春,花"}}, {"Cooldown", 60}, {"GameLeft", 1}}), "", 1},
      {Reply({{"bank", {"床前明月光"}}, {"Cooldown", 0}, {"GameLeft", 0}}), "", 0},
      {Reply({{"bank", "床前明月光"}, {"Cooldown", 60}}), "", 0},
      {R"({"errcode":0})", "", 0},
  };
  generator().GameLeft = 4;
  for (const Case& failure : failures) {
    server.Answer(kStart, failure.reply);
    const poem::StartReply reply = Await(poem::C2S::ReqStart());
    EXPECT_FALSE(reply.ok) << failure.reply;
    // Some text is required even where the server's errmsg is empty; an empty error in the table
    // means that the wording is left open.
    EXPECT_NE(reply.error, "") << failure.reply;
    if (!failure.error.empty()) EXPECT_EQ(reply.error, failure.error);
    EXPECT_EQ(generator().bank, std::vector<std::string>{"旧,诗"}) << failure.reply;
    EXPECT_EQ(generator().Cooldown, 30) << failure.reply;
    EXPECT_EQ(generator().GameLeft, failure.gameLeft) << "a spent play still counts: " << failure.reply;
  }
  server.Fail(kStart);
  EXPECT_FALSE(Await(poem::C2S::ReqStart()).ok);

  // The good reply comes last, on a generator that still holds the old bank, so it shows bank,
  // cool-down and count being replaced together. The count must reach the player's data as well.
  server.Answer(
      kStart, Reply({{"bank", {"床前明月光,疑是地上霜", "白日依山尽"}}, {"Cooldown", 60}, {"GameLeft", 2}}));
  const poem::StartReply reply = Await(poem::C2S::ReqStart());
  EXPECT_TRUE(reply.ok);
  EXPECT_EQ(generator().bank.size(), 2u);
  EXPECT_EQ(generator().Cooldown, 60);
  EXPECT_EQ(generator().GameLeft, 2);
  EXPECT_EQ(player().poemGameLeft, 2);
  EXPECT_EQ(server.Sent(kStart).back().at("uid"), "42");
}

TEST_F(PoemDataTest, TheCountIsTakenOnlyFromASuccessfulReplyAndAFailureSaysWhy) {
  generator().GameLeft = 5;
  // A refusal is told in the server's words; only a lost or unreadable reply blames the network.
  const struct {
    std::string reply;
    const char* told;
  } kFailures[] = {
      {R"({"errcode":1,"errmsg":"","data":{"countLeft":1}})", "请求失败，请稍后再试"},
      {R"({"errcode":49001,"errmsg":"服务器繁忙"})", "服务器繁忙"},
      {R"({"errcode":0,"data":{}})", "无法连接，请检查网络"},
      {"", "无法连接，请检查网络"},
  };
  for (const auto& failure : kFailures) {
    if (failure.reply.empty())
      server.Fail(kCount);
    else
      server.Answer(kCount, failure.reply);
    EXPECT_EQ(Await(poem::C2S::ReqCount()), failure.told) << failure.reply;
    EXPECT_EQ(generator().GameLeft, 5);
  }
  server.Answer(kCount, Reply({{"countLeft", 2}}));
  EXPECT_EQ(Await(poem::C2S::ReqCount()), "");
  // LeftTime() is read here instead of the generator's field, which shows that the new count also
  // comes out through PoemData.
  EXPECT_EQ(PoemData::Instance().LeftTime(), 2);
}

TEST_F(PoemDataTest, TheEndShowsEnergyAndDiamondsAndAWonWifeLastAndSendsNoScore) {
  // The amounts are set in the configuration because the replies below carry nothing but the
  // wife's number.
  conf().poemFight.baseReward = 2;
  conf().poemFight.diamondReward = 20;
  // A wife of -1 stands for none won and leaves two items; 47 adds a third behind them, so energy
  // and diamonds keep their places.
  for (const auto& [wife, count] : std::vector<std::pair<int, size_t>>{{-1, 2}, {47, 3}}) {
    server.Answer(kFinish, Reply({{"wife", wife}}));
    const auto items = Await(poem::C2S::ReqFinish());
    ASSERT_TRUE(items);
    ASSERT_EQ(items->size(), count);
    EXPECT_EQ((*items)[0], ItemNode::ParseOneItem(ItemType::Energy, 2));
    EXPECT_EQ((*items)[1], ItemNode::ParseOneItem(ItemType::Diamond, 20));
    if (count == 3) EXPECT_EQ((*items)[2], ItemNode::ParseOneItem(ItemType::Wife, 47));
  }
  const json sent = server.Sent(kFinish).back();
  EXPECT_EQ(sent.at("duration"), "0");
  EXPECT_EQ(sent.at("score"), "0");
  EXPECT_EQ(sent.at("uid"), "42");
}

TEST_F(PoemDataTest, TheTableLoadsOnceAndEveryInitStartsTheLevelCount) {
  // Counts the level events: set_level(3) raises one and each of the two Inits another, which
  // makes 3. The second Init finds the level at 0 already and still raises its event.
  int changes = 0;
  engine::Object owner;
  Events().OnPoemLevelChange.Add(&owner, [&] { ++changes; });
  PoemData& data = PoemData::Instance();
  data.set_level(3);
  Await(data.Init());
  EXPECT_TRUE(data.inited);
  EXPECT_EQ(data.level(), 0);
  ASSERT_TRUE(data.poemBank);
  EXPECT_FALSE(data.poemBank->easy.empty());
  EXPECT_FALSE(data.poemBank->hard.empty());
  // Kept for comparison with the table held after the second Init; getting the same one shows that
  // it was not loaded again.
  const auto table = data.poemBank;
  Await(data.Init());
  EXPECT_EQ(data.poemBank, table);
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(PoemAutoGenerator::BankProblem(table->easy, 60), "") << "the built table is a bank that plays";
}

}  // namespace
}  // namespace game
