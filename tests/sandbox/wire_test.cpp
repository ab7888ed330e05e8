/*
 * Checks the HTTP layer below the game's rules: the reply envelope, escaping in forms and queries,
 * the scrambled encoding, refusals and static pictures. Each test sends real requests through the
 * helpers of ServerTest and looks at the HTTP status, the envelope or the raw body, whichever
 * carries the point.
 */
#include "sandbox/server_test.h"

namespace test {
namespace {

using nlohmann::json;

TEST_F(ServerTest, TheHandshakeAnswersTheEnvelopeAndTheServersClock) {
  const ServerReply reply = Get("handshake", {});
  EXPECT_EQ(reply.status, 200);
  EXPECT_EQ(reply.errcode(), 0);
  // The time stands in the envelope itself, beside the data, and follows the test's clock and not
  // the machine's.
  EXPECT_EQ(reply.envelope.at("time"), kStart);
  now += 90;
  EXPECT_EQ(Get("handshake", {}).envelope.at("time"), kStart + 90);
}

TEST_F(ServerTest, AFormCarriesEscapedTextBothWays) {
  const ServerReply entry =
      Post("game/entry/native", {{"userId", "wx/书生 1"}, {"userName", "李 白&杜甫=诗"}});
  ASSERT_EQ(entry.errcode(), 0) << entry.body;
  EXPECT_EQ(entry.envelope.at("isNew"), true);
  // The second entry sends no name, and the check below shows that the first one's is kept.
  EXPECT_EQ(Post("game/entry/native", {{"userId", "wx/书生 1"}}).envelope.at("isNew"), false);

  const int64_t uid = Login("wx/书生 1");
  EXPECT_EQ(KeyInfo(uid).at("name"), "李 白&杜甫=诗");
}

TEST_F(ServerTest, AQueryTakesAPlusForASpaceAndCommasBetweenIdioms) {
  const int64_t uid = Login();
  const ServerReply book =
      Get("game/book/get", {{"uid", std::to_string(uid)}, {"add", "一心一意,三心 二意"}, {"del", ""}});
  ASSERT_EQ(book.errcode(), 0) << book.body;
  // Two plain strings make a JSON array here; nlohmann builds an object only when each element is
  // itself a pair that starts with a string.
  EXPECT_EQ(book.data().at("book"), json({"一心一意", "三心 二意"}));
}

TEST_F(ServerTest, AScrambledBodyIsReadWhateverItsKeyAndTheReplyIsScrambledBack) {
  const int64_t uid = Login();
  for (const int key : {2, 100, 249}) {
    const ServerReply reply = SafePost("game/player/unlock_earn", {{"uid", uid}, {"lvl", 1}}, key);
    ASSERT_EQ(reply.status, 200) << reply.body;
    // The prefix is checked on the raw body, since the envelope has been descrambled already and
    // would not show whether the reply was scrambled.
    EXPECT_EQ(reply.body.substr(0, 2), "pk");
    EXPECT_EQ(reply.errcode(), 0);
    EXPECT_EQ(reply.data().at("lvl"), 1);
    EXPECT_EQ(reply.data().at("secret").get<std::string>().size(), 16u);
  }
}

TEST_F(ServerTest, RefusalsKeepTheirRoutesEncodingAndRoutesThatNothingSendsAreUnknown) {
  const int64_t uid = Login();
  // Every scrambled route is built by now; a refusal by the rules comes back the same way.
  const ServerReply refusedScrambled = SafePost("game/player/role_up_safe", {{"uid", uid}});
  EXPECT_EQ(refusedScrambled.errcode(), 42001) << "a scrambled route refuses in its own encoding";

  EXPECT_EQ(Post("game/player/unlock", {{"uid", "1"}, {"lvl", "1"}}).status, 404) << "nothing sends it";
  EXPECT_EQ(Get("game/player/keyInfo", {{"uid", std::to_string(uid)}}).status, 400) << "it takes POST";
}

TEST_F(ServerTest, TheBoardShowsOnlyAPosterOfItsOwnFolder) {
  const json conf = Post("game/basic/econfig", {{"uid", "0"}}).data().at("eConf");
  const std::string picture = conf.at("board").at("img");
  ASSERT_TRUE(picture.starts_with(server.url())) << picture;
  // The configuration gives a full address, while Get wants a route, so the server's own part is
  // cut off.
  const ServerReply poster = Get(picture.substr(server.url().size()), {});
  EXPECT_EQ(poster.status, 200);
  // A PNG file opens with a byte that is not text, and the three letters follow it.
  EXPECT_EQ(poster.body.substr(1, 3), "PNG");
  // One path climbs out of the folder, one does so with its dots escaped, and one names a picture
  // that is not there; each gets the same answer.
  for (const char* path : {"board/../Configs/wife.json", "board/%2e%2e/x.png", "board/none.png"})
    EXPECT_EQ(Get(path, {}).status, 404) << path;
}

}  // namespace
}  // namespace test
