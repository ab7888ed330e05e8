/*
 * Follows the daily challenge from its start through the solve to the chip and the flower. Start
 * must come before Finish, and Finish before a chip is due or a reward can be paid. The helpers
 * act for the fixture's `uid`, except Start, which can be given another player. Times come from
 * the shared clock, which begins at kStart, so expected values are offsets from it.
 */
#include <set>

#include "sandbox/server_test.h"

namespace test {
namespace {

using nlohmann::json;

constexpr int64_t kDay = 24 * 3600;

// The daily challenge as the server keeps it.
class ChallengeRoutes : public ServerTest {
 protected:
  ChallengeRoutes() : uid(Login()) {}

  // Zero stands for no player given and selects the fixture's own.
  json Start(int64_t who = 0) {
    const ServerReply reply = Post("game/chall/start", {{"uid", std::to_string(who ? who : uid)}});
    EXPECT_EQ(reply.errcode(), 0) << reply.body;
    return reply.data();
  }
  ServerReply Finish(int tid, int64_t ft) {
    return Post("game/chall/finish",
                {{"uid", std::to_string(uid)}, {"tid", std::to_string(tid)}, {"ft", std::to_string(ft)}});
  }
  ServerReply Reward(int tid, int64_t ft) {
    return Post("game/chall/getReward",
                {{"uid", std::to_string(uid)}, {"tid", std::to_string(tid)}, {"ft", std::to_string(ft)}});
  }
  // Gives 0 when no chip is waiting to be claimed.
  int PendingChip() {
    const ServerReply reply = Post("game/chall/chipInfo", {{"uid", std::to_string(uid)}});
    return reply.data().at("remainingChip").get<int>();
  }
  int Flowers() { return KeyInfo(uid).at("flower").get<int>(); }

  int64_t uid;
};

// The cells' places, so that boards compare whatever their order.
std::set<std::tuple<int, int, std::string>> Cells(const json& board) {
  std::set<std::tuple<int, int, std::string>> cells;
  for (size_t i = 0; i < board.at("word").size(); ++i)
    cells.emplace(board["posx"][i], board["posy"][i], board["word"][i]);
  return cells;
}

TEST_F(ChallengeRoutes, OneShuffledBoardADayWithTheFirstStartKeptForEveryLaterCall) {
  const json first = Start();
  for (const char* key :
       {"conf", "startT", "finishT", "rewardId", "taskId", "nextChip", "remainingChip", "rewardIdiom", "got"})
    EXPECT_TRUE(first.contains(key)) << key;
  // Refers into `first`, which stays unchanged to the end of the test and so serves as the record
  // to compare with.
  const json& board = first.at("conf");
  EXPECT_EQ(board.at("id"), first.at("taskId"));
  EXPECT_EQ(first.at("startT"), kStart);
  EXPECT_EQ(first.at("finishT"), 0);
  EXPECT_GE(board.at("idiom").size(), 4u);
  EXPECT_TRUE(board.at("answer").empty() && board.at("barrier").empty());
  std::string tray;
  // Joins the characters in the order sent. If an idiom could be read straight out of this text,
  // the cells would not be shuffled.
  for (const json& character : board.at("word")) tray += character.get<std::string>();
  for (const json& idiom : board.at("idiom"))
    EXPECT_EQ(tray.find(idiom.get<std::string>()), std::string::npos);

  now += 3600;
  const json again = Start();
  EXPECT_EQ(again.at("conf"), board) << "the same cells in the same order";
  EXPECT_EQ(again.at("startT"), kStart);
  Restart();
  EXPECT_EQ(Start().at("startT"), kStart) << "kept across a restart of the server";

  const int64_t other = Login("player-2");
  const json theirs = Start(other);
  EXPECT_EQ(theirs.at("conf"), board) << "everybody's board of the day";
  // This player starts an hour after the first, so the board is shared but the start time is their
  // own.
  EXPECT_EQ(theirs.at("startT"), now.load());

  now += kDay;
  const json tomorrow = Start();
  // Compares cells rather than raw boards, so yesterday's board merely reshuffled would fail.
  EXPECT_NE(Cells(tomorrow.at("conf")), Cells(board));
  EXPECT_EQ(tomorrow.at("taskId"), first.at("taskId").get<int>() + 1);
  EXPECT_EQ(tomorrow.at("startT"), now.load());
}

TEST_F(ChallengeRoutes, ASolveCountsOnceAndHandsOutTheStoryChipOnce) {
  const json started = Start();
  const int tid = started.at("taskId");
  EXPECT_EQ(Finish(tid - 1, now).errcode(), 42001) << "only today's";
  EXPECT_EQ(Finish(tid, kStart - 1).errcode(), 42001) << "before the start";
  EXPECT_EQ(Finish(tid, now + 60).errcode(), 42001) << "from the future";
  // The three refused finishes must not have made a chip due.
  EXPECT_EQ(PendingChip(), 0);

  now += 40;
  const ServerReply solved = Finish(tid, now);
  ASSERT_EQ(solved.errcode(), 0) << solved.body;
  const int chip = PendingChip();
  EXPECT_EQ(chip, started.at("nextChip"));
  EXPECT_NE(chip, 0);
  now += 5;
  EXPECT_EQ(Finish(tid, now).errcode(), 0) << "a repeat is answered";
  // The repeat came at 45 seconds, yet the recorded finish stays at 40.
  EXPECT_EQ(Start().at("finishT"), kStart + 40) << "the first solve stands";
  // Claiming empties the pending chip; otherwise the last check could not tell a second chip from
  // the first one still waiting.
  ASSERT_EQ(Post("game/chall/chip", {{"uid", std::to_string(uid)}}).errcode(), 0);
  now += 1;
  EXPECT_EQ(Finish(tid, now).errcode(), 0);
  EXPECT_EQ(PendingChip(), 0) << "no second chip";
}

TEST_F(ChallengeRoutes, OnlyASolveWithinTheMinuteIsPaidAndOnlyOnce) {
  const int tid = Start().at("taskId");
  EXPECT_EQ(Reward(tid, now).errcode(), 42001) << "not solved";
  // Exactly 60 seconds still counts as within the minute; the second player below takes 61.
  now += 60;
  ASSERT_EQ(Finish(tid, now).errcode(), 0);
  const int flowers = Flowers();
  // The client's own figure of the finish changes nothing: the server times it.
  ASSERT_EQ(Reward(tid, kStart + 1).errcode(), 0);
  EXPECT_EQ(Flowers(), flowers + 1);
  // Moves the clock so that the second claim is a new request and not a retry of the paid one.
  now += 1;
  EXPECT_EQ(Reward(tid, kStart + 1).errcode(), 42001);
  EXPECT_EQ(Flowers(), flowers + 1);

  const int64_t slow = Login("player-2");
  // Finish, Reward and Flowers act for this player from here on.
  uid = slow;
  const int later = Start().at("taskId");
  now += 61;
  ASSERT_EQ(Finish(later, now).errcode(), 0);
  // The claim names a finish one second after the start, but the server recorded 61 and goes by
  // that.
  EXPECT_EQ(Reward(later, now - 60).errcode(), 42001) << "61 seconds";
}

}  // namespace
}  // namespace test
