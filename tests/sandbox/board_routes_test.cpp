/*
 * Plays levels as a logged-in player and then reads the ranking boards back, checking the order of
 * the rows, the player's own row and the rivals' pictures. The tests feed the boards through Pass,
 * fetch them through Board and reduce them with StandingOf. The clock `now` is shared with the
 * server, so moving it forward is how a test reaches the next day or week.
 */
#include "sandbox/server_test.h"

namespace test {
namespace {

using nlohmann::json;

// The player's own entry on a board, with how many stand above and below.
struct Standing {
  json own;
  int above = 0;
  int below = 0;
};

// Rows before the player's own count as above and rows after it as below, so the result depends on
// the order the server sent. If the uid is missing, `own` stays null and the whole list counts as
// above; callers check `own` first.
Standing StandingOf(const json& ranks, int64_t uid) {
  Standing standing;
  for (const json& entry : ranks) {
    if (entry.at("uid") == uid) {
      standing.own = entry;
    } else if (standing.own.is_null()) {
      ++standing.above;
    } else {
      ++standing.below;
    }
  }
  return standing;
}

class BoardRoutesTest : public ServerTest {
 protected:
  json Board(const std::string& route, int64_t uid) {
    const ServerReply reply = Get("game/rank/" + route, {{"uid", std::to_string(uid)}});
    EXPECT_EQ(reply.errcode(), 0) << reply.body;
    return reply.data().at("ranks");
  }
  // A failed ASSERT leaves only this helper, so the calling test runs on with the level not
  // passed.
  void Pass(int64_t uid, int level, int combo) {
    const ServerReply reply =
        SafePost("game/player/pass_earn",
                 {{"uid", uid}, {"lvl", level}, {"combo", combo}, {"diamond", 0}, {"festivalCoin", 0}});
    ASSERT_EQ(reply.errcode(), 0) << reply.body;
  }
};

TEST_F(BoardRoutesTest, ThePlayerStandsAmongRivalsInOrderWithPlacesFromOne) {
  const int64_t uid = Login();
  // Level 5 alone has a combo of 9, in the middle of the run, so the expected score of 9 can be
  // neither the last combo nor the sum.
  for (int level = 1; level <= 12; ++level) Pass(uid, level, level == 5 ? 9 : 2);
  for (const char* route : {"world", "week", "daily_combo"}) {
    SCOPED_TRACE(route);
    const json ranks = Board(route, uid);
    const Standing standing = StandingOf(ranks, uid);
    ASSERT_FALSE(standing.own.is_null()) << "the player is on every board";
    EXPECT_GT(standing.above + standing.below, 10);
    for (size_t i = 0; i < ranks.size(); ++i) {
      EXPECT_EQ(ranks[i].at("rank"), i + 1);
      EXPECT_FALSE(ranks[i].at("name").get<std::string>().empty());
    }
  }
  // The board shows the level reached, one past the last level passed: 12 passed gives 13.
  EXPECT_EQ(StandingOf(Board("world", uid), uid).own.at("level"), 13);
  EXPECT_EQ(StandingOf(Board("daily_combo", uid), uid).own.at("score"), 9) << "the day's best combo";

  // A new day starts the combo board afresh; the rivals stay put within a day.
  const json before = Board("world", uid);
  EXPECT_EQ(Board("world", uid), before);
  now += 24 * 3600;
  EXPECT_EQ(StandingOf(Board("daily_combo", uid), uid).own.at("score"), 0);
}

// A row's place follows the figure it shows: the level on the world and week boards, the combo on the combo
// board. A week in which the player passed nothing yet does not sink them below every rival.
TEST_F(BoardRoutesTest, EachRowsPlaceFollowsTheFigureItShows) {
  const int64_t uid = Login();
  for (int level = 1; level <= 30; ++level) Pass(uid, level, level % 7);
  const auto inOrder = [&](const char* route, const char* figure) {
    SCOPED_TRACE(route);
    const json ranks = Board(route, uid);
    // Starts at the second row because each row is compared with the one before it; equal figures
    // are allowed.
    for (size_t i = 1; i < ranks.size(); ++i)
      EXPECT_GE(ranks[i - 1].at(figure).get<int>(), ranks[i].at(figure).get<int>()) << "place " << i + 1;
    return StandingOf(ranks, uid);
  };
  inOrder("world", "level");
  inOrder("daily_combo", "score");
  const Standing week = inOrder("week", "level");
  EXPECT_EQ(week.own.at("level"), 31);
  // A full seven days lands in the next week whatever weekday the test began on, and nothing is
  // passed in between.
  now += 7 * 24 * 3600;
  const Standing nextWeek = inOrder("week", "level");
  EXPECT_EQ(nextWeek.own.at("level"), 31);
  EXPECT_GT(nextWeek.below, 0) << "a new week keeps the player among the rivals";
  EXPECT_GT(nextWeek.above, 0);
}

TEST_F(BoardRoutesTest, RivalsWearAvatarsThatTheServerItselfServes) {
  const int64_t uid = Login();
  const json ranks = Board("world", uid);
  int served = 0;
  for (const json& entry : ranks) {
    if (entry.at("uid") == uid) continue;
    const std::string avatar = entry.at("headImg");
    // Must hold before the substr below, which cuts the server's address off by length to get the
    // path for Get.
    ASSERT_TRUE(avatar.starts_with(server.url())) << avatar;
    const ServerReply picture = Get(avatar.substr(server.url().size()), {});
    EXPECT_EQ(picture.status, 200) << avatar;
    // A PNG file begins with one non-text byte followed by the letters PNG, hence the offset of 1.
    EXPECT_EQ(picture.body.substr(1, 3), "PNG");
    ++served;
  }
  // Without this a board with no rivals would pass, since the loop would check nothing.
  EXPECT_GT(served, 0);
  for (const char* path : {"avatar/../Configs/wife.json", "avatar/avatar_99.png", "avatar/AVATAR_1.png"})
    EXPECT_EQ(Get(path, {}).status, 404) << path;
}

}  // namespace
}  // namespace test
