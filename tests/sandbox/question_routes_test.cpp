/*
 * Tests the store of player-made levels: a level is uploaded under a userId, gets an id, and is
 * fetched by that id and the maker's numeric uid. The ids count up from 1, which lets the tests
 * tell from the next id whether an upload was kept. Uploads of the same level within one second
 * are one upload, so the tests move now when they want a second.
 */
#include "sandbox/server_test.h"

namespace test {
namespace {

// The lists word, posx and posy run in parallel, one entry for each character. The text is
// compared as it stands after a fetch, so the server must keep it unchanged.
constexpr char kLevel[] =
    R"({"word":["一","心","一","意"],"barrier":null,"idiom":["一心一意"],"posx":[3,4,5,6],"posy":[4,4,4,4],)"
    R"("answer":null,"id":0,"mod":0})";

// A player's own level, kept by the server so that its maker can look at it again.
class QuestionRoutes : public ServerTest {
 protected:
  QuestionRoutes() : uid(Login()) {}

  ServerReply Upload(const std::string& level, const std::string& userId = "player-1") {
    return Post("game/question/upload", {{"userId", userId}, {"ques", level}, {"isSign", "False"}});
  }
  ServerReply Fetch(const std::string& qid, int64_t by) {
    return Post("game/question/getQues", {{"uid", std::to_string(by)}, {"qid", qid}});
  }

  int64_t uid;
};

TEST_F(QuestionRoutes, AnUploadIsKeptUnderANewIdAndItsMakerGetsItBackAfterARestart) {
  const ServerReply first = Upload(kLevel);
  ASSERT_EQ(first.errcode(), 0) << first.body;
  const std::string qid = first.data().at("qid").get<std::string>();
  now += 5;
  const std::string second = Upload(kLevel).data().at("qid").get<std::string>();
  EXPECT_NE(second, qid);

  // The server starts again on the same data folder, so the level has to come from what was stored
  // there.
  Restart();
  const ServerReply back = Fetch(qid, uid);
  ASSERT_EQ(back.errcode(), 0) << back.body;
  EXPECT_EQ(back.data().at("ques"), kLevel);
  EXPECT_EQ(back.data().at("quesAnsCnt"), 0);
}

TEST_F(QuestionRoutes, ARetriedUploadIsKeptOnce) {
  const std::string qid = Upload(kLevel).data().at("qid").get<std::string>();
  EXPECT_EQ(Upload(kLevel).data().at("qid"), qid);
  now += 1;
  // The next id is exactly one higher, so the retry above did not use one up.
  EXPECT_EQ(std::stoi(Upload(kLevel).data().at("qid").get<std::string>()), std::stoi(qid) + 1);
}

TEST_F(QuestionRoutes, NobodyElseGetsALevelAndNoIdGivesOne) {
  const std::string qid = Upload(kLevel).data().at("qid").get<std::string>();
  const int64_t other = Login("player-2");
  // The id "1x" begins with a number that is a real id, so a parser that stops at the first letter
  // would hand out level 1.
  const std::pair<std::string, int64_t> cases[] = {{qid, other}, {"999", uid}, {"", uid}, {"1x", uid}};
  for (const auto& [asked, by] : cases) {
    const ServerReply reply = Fetch(asked, by);
    EXPECT_EQ(reply.status, 200) << asked;
    EXPECT_EQ(reply.errcode(), 42001) << asked;
  }
}

TEST_F(QuestionRoutes, ALevelThatIsNoBoardIsTurnedAwayAndNotKept) {
  // In turn: no text, an array, cut-off JSON, an empty board, fewer x positions than characters, a
  // position given as a string, and no idiom.
  const std::string bad[] = {"",
                             "[]",
                             "{\"word\":",
                             R"({"word":[],"posx":[],"posy":[],"idiom":["一心一意"]})",
                             R"({"word":["一","心"],"posx":[3],"posy":[4,4],"idiom":["一心一意"]})",
                             R"({"word":["一"],"posx":["3"],"posy":[4],"idiom":["一心一意"]})",
                             R"({"word":["一"],"posx":[3],"posy":[4],"idiom":[]})"};
  for (const std::string& level : bad) {
    const ServerReply reply = Upload(level);
    EXPECT_EQ(reply.status, 400) << level;
    EXPECT_EQ(reply.errcode(), 40001) << level;
  }
  EXPECT_EQ(Upload(kLevel, "nobody").errcode(), 40004);
  // The first id is still free: nothing was kept.
  EXPECT_EQ(Upload(kLevel).data().at("qid"), "1");
}

}  // namespace
}  // namespace test
