/*
 * Sends requests that are broken in form or name no known player, and checks that each is refused
 * and the player's record stays as it was. The fixture makes one player and keeps a copy of the
 * record; every test ends by comparing that copy with the record as it then stands. Broken
 * requests get status 400 with code 40001, whereas well-formed ones for an unknown player get code
 * 40004.
 */
#include "sandbox/server_test.h"

namespace test {
namespace {

using nlohmann::json;

class MalformedTest : public ServerTest {
 protected:
  // The order matters: the copy is taken after the shared energy is in, as it would otherwise
  // differ from the record before any test began.
  MalformedTest() {
    uid = Login();
    Post("game/player/shareEnergy", {{"uid", "player-1"}, {"method", "2"}});
    before = KeyInfo(uid);
  }

  std::string Uid() const { return std::to_string(uid); }
  // Adds the version and time fields, so that a case is broken only where its own text is. Nothing
  // is escaped here; the percent signs go out as written.
  std::string Form(const std::string& fields) const { return fields + "&ver=2.1.0&opTime=" + OpTime(); }

  int64_t uid = 0;
  json before;
};

TEST_F(MalformedTest, ABrokenFormChangesNothing) {
  const std::string uidField = "uid=" + std::to_string(uid);
  // The cases go from broken escapes, a field without a value sign and a field given twice,
  // through bytes that are not UTF-8, to forms that decode well but hold wrong values, such as
  // gameMod=9 or a level of -4.
  const std::pair<std::string, std::string> cases[] = {
      {"game/player/useTip", Form(uidField + "&x=%zz")},
      {"game/player/useTip", Form(uidField + "&x=%4")},
      {"game/player/useTip", Form(uidField + "&nothing")},
      {"game/player/useTip", Form(uidField + "&" + uidField)},
      {"game/book/add", Form(uidField + "&str=%ff%fe")},
      {"game/book/add", Form(uidField + "&str=")},
      {"game/book/add", Form(uidField + "&str=%e4%b8%80%2c%e4%b8%80")},
      {"game/player/shareEnergy", Form("method=2")},
      {"game/player/useTip", Form("uid=one")},
      {"game/player/add_mod_count", Form(uidField + "&gameMod=9")},
      {"game/sync/user", Form("userId=player-1&level=1")},
      {"game/sync/user", Form("userId=player-1&level=-4&round=0&roleLevel=1&houseLevel=1&energy=3&"
                              "lastUEnergyT=0&nextWifeId=0&marryCnt=0&serverTipCnt=0&usedServerTipCnt=0&"
                              "remainCount=0&typoLastAt=0&localPassedCount=0&diamond=0&festivalCoin=0&"
                              "fortuneGodLevel=0")},
      {"game/decorate/makeup", Form(uidField + "&content=%7b%22Sky%22%3a")},
      {"game/decorate/makeup", Form(uidField + "&content=%7b%22Hat%22%3a1%7d")},
      {"game/entry/wx-bind", Form("uniqueId1=player-1&uniqueId2=player-1&userInfo=%5b%5d")},
  };
  for (const auto& [route, body] : cases) {
    const ServerReply reply = Raw(route, body, "application/x-www-form-urlencoded");
    EXPECT_EQ(reply.status, 400) << route << " " << body << "\n" << reply.body;
    EXPECT_EQ(reply.errcode(), 40001) << body;
  }
  // One comparison for all cases; a change made by any of them would still show here.
  EXPECT_EQ(KeyInfo(uid), before);
}

TEST_F(MalformedTest, ABadScrambleOrJsonChangesNothing) {
  // A sound body that would report 50 diamonds, from which several of the broken ones below are
  // made.
  const std::string pass =
      json{{"uid", uid}, {"lvl", 1}, {"secret", ""}, {"combo", 0}, {"diamond", 50}, {"festivalCoin", 0}}
          .dump();
  std::string cut = wire::Scramble(pass, 9);
  // Cuts six bytes off the end, so the start is still that of a proper body.
  cut.resize(cut.size() - 6);
  const std::string cases[] = {
      wire::PlainGzip(pass),
      cut,
      "pk",
      std::string(200, 'x'),
      wire::Scramble("not json", 9),
      wire::Scramble("[1, 2]", 9),
      wire::Scramble(pass.substr(0, pass.size() - 1), 9),
      wire::Scramble(
          json{{"uid", uid}, {"lvl", "1"}, {"diamond", 50}, {"festivalCoin", 0}, {"combo", 0}}.dump(), 9),
      wire::Scramble(
          json{{"uid", uid}, {"lvl", 1.5}, {"diamond", 50}, {"festivalCoin", 0}, {"combo", 0}}.dump(), 9),
      wire::Scramble(
          json{{"uid", uid}, {"lvl", 1}, {"diamond", -50}, {"festivalCoin", 0}, {"combo", 0}}.dump(), 9),
      wire::Scramble(json{{"uid", uid}, {"lvl", 1}, {"diamond", {{"a", 1}}}}.dump(), 9),
      wire::Scramble(std::string(40, '[') + std::string(40, ']'), 9),
  };
  // The bodies fail at different depths: some cannot be unscrambled, some unscramble to text that
  // is not a JSON object, and some are objects with a field of the wrong type or range, such as
  // lvl 1.5. The answer is the same for all.
  for (const std::string& body : cases) {
    const ServerReply reply = Raw("game/player/pass_earn", body, "application/octet-stream");
    EXPECT_EQ(reply.status, 400) << reply.body;
    EXPECT_EQ(reply.errcode(), 40001);
  }
  EXPECT_EQ(KeyInfo(uid), before);
}

TEST_F(MalformedTest, AnUnknownPlayerIsRefusedAndNoAccountAppears) {
  const ServerReply tip = Post("game/player/useTip", {{"uid", "999"}});
  EXPECT_EQ(tip.status, 200);
  EXPECT_EQ(tip.errcode(), 40004);
  EXPECT_EQ(
      SafePost("game/player/pass_earn",
               {{"uid", 999}, {"lvl", 1}, {"secret", ""}, {"combo", 0}, {"diamond", 5}, {"festivalCoin", 0}})
          .errcode(),
      40004);
  // This route takes the player's name in uid, not the number, so a name nobody has is tried as
  // well.
  EXPECT_EQ(Post("game/player/shareEnergy", {{"uid", "nobody"}, {"method", "2"}}).errcode(), 40004);
  // The number right after the player's own.
  EXPECT_EQ(Post("game/player/keyInfo", {{"uid", std::to_string(uid + 1)}}).errcode(), 40004);
  EXPECT_EQ(KeyInfo(uid), before);
}

}  // namespace
}  // namespace test
