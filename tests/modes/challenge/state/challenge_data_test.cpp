/*
 * Checks the challenge's record: how a start reply becomes the current board, how a solve earns
 * its reward, and how the record is stored and read back. One fixture runs the game against a stub
 * that answers only the start request, the other against the home tests' own server. ChallengeData
 * is a single shared object with a copy in the preferences, so the tests compare both, and a
 * rejected reply must change neither.
 */
#include "modes/challenge/state/challenge_data.h"

#include <nlohmann/json.hpp>

#include <mutex>

#include "app/app.h"
#include "engine/engine.h"
#include "framework/time/time_util.h"
#include "home/home_fixture.h"
#include "rewards/collection/chips/chip_data.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace game {
namespace {

using nlohmann::json;

ChallengeData& challenge() { return ChallengeData::Instance(); }
// The fallback word tells a record never stored from one stored empty.
std::string Stored() { return Engine::Instance().preferences().GetString(ChallengeData::kPrefKey, "absent"); }

// A board of one idiom across the top row, all blanks.
json Board(int column = 0) {
  // The lists run side by side: character i lies at posx[i], posy[i]. A column of 7 puts the four
  // cells at 7, 8, 9 and 10, of which the last two are off a grid of nine columns counted from 0.
  return {{"word", {"一", "心", "一", "意"}},
          {"barrier", json::array()},
          {"idiom", {"一心一意"}},
          {"posx", {column, column + 1, column + 2, column + 3}},
          {"posy", {8, 8, 8, 8}},
          {"answer", json::array()},
          {"id", 77},
          {"mod", 0},
          {"name", "四字格"},
          {"headImg", ""}};
}

// The real game against a server that answers the challenge's start as each case says, and nothing else.
class ChallengeStartReplies : public ::test::PlayTest {
 protected:
  ChallengeStartReplies() {
    // Built in the body because it needs the address of the stub, which is already running by
    // then.
    app.emplace(AppSetup{{.dataFolder = dataFolder.path(), .server = stub.Url(), .cashBags = false},
                         clock,
                         storage,
                         /*seed=*/1,
                         /*headless=*/true});
    driver.Wait(2);
  }
  // The app uses the clock, the storage and the stub, so it has to go before any of them.
  ~ChallengeStartReplies() override { app.reset(); }

  void Answer(const json& reply) {
    // The stub reads the answer on a thread of its own, so both sides take the lock.
    const std::scoped_lock lock(mutex);
    answer = reply.dump();
  }
  bool Start() {
    const Task<bool> started = challenge().Start();
    // Frames have to go on while the reply is under way, or the task would never finish.
    EXPECT_TRUE(driver.WaitFor([&] { return !started.pending(); }, 10));
    return started.result();
  }

  // Declared before the stub, as is the answer: members are destroyed in reverse order, so the
  // stub's handlers are gone before what they use.
  std::mutex mutex;
  std::string answer;
  ::test::LoopbackServer stub{[this](httplib::Server& routes) {
    routes.Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
      // Matches the end of the path, whatever stands before it. All other requests get a 404, so
      // failures from them are expected.
      if (!request.path.ends_with("game/chall/start")) {
        response.status = 404;
        return;
      }
      const std::scoped_lock lock(mutex);
      response.set_content(answer, "application/json");
    });
    routes.Get(".*", [](const httplib::Request&, httplib::Response& response) { response.status = 404; });
  }};
  std::optional<App> app;
};

TEST_F(ChallengeStartReplies, OnlyAReplyWithAPlayableBoardStartsAndAnythingElseLeavesTheRecord) {
  json started = {{"conf", Board()},
                  {"startT", 1'772'420'000},
                  {"finishT", 0},
                  {"taskId", 20514},
                  {"nextChip", 12},
                  {"remainingChip", 0},
                  {"rewardIdiom", json::array()},
                  {"got", json::object()}};
  Answer({{"errcode", 0}, {"errmsg", ""}, {"data", started}});
  ASSERT_TRUE(Start());
  EXPECT_EQ(challenge().GetTid(), 20514);
  EXPECT_EQ(challenge().StartTime(), 1'772'420'000);
  EXPECT_EQ(challenge().GetIdioms(), std::vector<std::string>{"一心一意"});
  EXPECT_EQ(ChipData::Instance().NextChip, 12) << "the chip keys reach the chip store";
  const json saved = json::parse(Stored());
  EXPECT_EQ(saved.at("taskId"), 20514);
  EXPECT_EQ(saved.at("startT"), 1'772'420'000);
  EXPECT_EQ(saved.at("conf").at("word"), Board().at("word"));
  // The whole stored text, so that a change to any key by a rejected reply shows up.
  const std::string before = Stored();

  json nullConf = started;
  nullConf["conf"] = nullptr;
  json outside = started;
  outside["conf"] = Board(7);  // its last two cells lie past the ninth column
  json overlapping = started;
  // The second and third cells both land on column 1 of the same row.
  overlapping["conf"]["posx"] = {0, 1, 1, 3};
  json wrongKind = started;
  wrongKind["startT"] = "soon";
  // Each case spoils one thing in a reply that worked. The refusal carries complete data, so its
  // errcode alone has to stop it.
  const std::pair<json, const char*> failures[] = {
      {{{"errcode", 0}, {"data", nullConf}}, "a null board"},
      {{{"errcode", 0}, {"data", outside}}, "cells outside the grid"},
      {{{"errcode", 0}, {"data", overlapping}}, "two cells on one place"},
      {{{"errcode", 0}, {"data", wrongKind}}, "a start time that is no number"},
      {{{"errcode", 0}}, "no data"},
      {{{"errcode", 42001}, {"errmsg", "no"}, {"data", started}}, "a refusal"},
  };
  for (const auto& [reply, what] : failures) {
    Answer(reply);
    EXPECT_FALSE(Start()) << what;
    EXPECT_EQ(Stored(), before) << what;
    EXPECT_EQ(challenge().GetTid(), 20514) << what;
    // The board in memory is checked too: a reply taken over before it was found bad would show
    // here even with the store untouched.
    EXPECT_EQ(challenge().GetConfig()->posx, (std::vector<int>{0, 1, 2, 3})) << what;
  }
  TakeFailures();

  // Going on with today's board, the server need not send it again: what it sends changes, the board stays.
  started.erase("conf");
  // Ten minutes later than the first start, so a kept old value cannot pass for the new one.
  started["startT"] = 1'772'420'600;
  Answer({{"errcode", 0}, {"data", started}});
  ASSERT_TRUE(Start());
  EXPECT_EQ(challenge().StartTime(), 1'772'420'600);
  EXPECT_EQ(challenge().GetIdioms(), std::vector<std::string>{"一心一意"});
  EXPECT_EQ(json::parse(Stored()).at("conf").at("word"), Board().at("word"));
}

TEST_F(ChallengeStartReplies, AFirstStartWithoutABoardIsNoStart) {
  // The same kind of reply as the one accepted above, but with no earlier board to go on with.
  Answer({{"errcode", 0}, {"data", {{"startT", 1'772'420'000}, {"taskId", 20514}}}});
  EXPECT_FALSE(Start());
  EXPECT_EQ(challenge().GetConfig(), nullptr);
  EXPECT_EQ(Stored(), "absent");
  TakeFailures();
}

// The record on the real game and its own server.
class ChallengeRecord : public test::HomeTest {
 protected:
  ChallengeRecord() : HomeTest(40) {}

  // As after a start `seconds` ago.
  static void StartedAgo(int64_t seconds) {
    // Writes the record directly, without the server. The finish time and reward are cleared as
    // well, so that one case of a loop leaves nothing for the next.
    challenge().info.config = std::make_shared<ConfFirstCustom>();
    challenge().info.id = 20514;
    challenge().info.startTime = TimeUtil::ServerTime() - seconds;
    challenge().info.finishTime = 0;
    challenge().info.rewardId = 0;
  }
};

TEST_F(ChallengeRecord, OnlyASolveOfOneToSixtySecondsEarnsTheRewardWhichIsTakenOnce) {
  // Both ends of the range count: 1 and 60 seconds earn the reward, 0 and 61 do not.
  for (const auto& [seconds, earns] : {std::pair{0, false}, {1, true}, {60, true}, {61, false}}) {
    StartedAgo(seconds);
    challenge().Complete();
    EXPECT_EQ(challenge().GetDuration(), seconds);
    EXPECT_EQ(challenge().getRewardID(), earns ? 20514 : 0) << seconds << " s";
    EXPECT_EQ(json::parse(Stored()).at("rewardId"), earns ? 20514 : 0) << "saved at once";
    // A solve in the same second as the start does not count as finished.
    EXPECT_TRUE(challenge().HasFinished() == (seconds > 0)) << seconds << " s";
  }
  StartedAgo(30);
  challenge().Complete();
  challenge().TakeReward();
  EXPECT_EQ(challenge().getRewardID(), 0);
  // The stored copy is cleared too; otherwise reading the record back would offer the reward
  // again.
  EXPECT_EQ(json::parse(Stored()).at("rewardId"), 0);
  driver.Wait(1);
  TakeFailures();  // the server knows no such start: the reports fail, the record stands
  EXPECT_EQ(challenge().getRewardID(), 0);
}

TEST_F(ChallengeRecord, AStoredRecordComesBackAndASpoiltOneReadsAsNone) {
  StartedAgo(10);
  challenge().SaveToLocal();
  // The ordered type keeps the keys as they were written; the plain one would sort them and hide
  // their order.
  const auto saved = nlohmann::ordered_json::parse(Stored());
  std::vector<std::string> keys;
  for (const auto& [key, value] : saved.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"conf", "startT", "finishT", "rewardId", "taskId"}));

  // Wipes the record in memory, so the values below can only come from the store.
  challenge().info.Init();
  challenge().ReadFromLocal();
  EXPECT_EQ(challenge().GetTid(), 20514);
  EXPECT_TRUE(challenge().HasStarted());
  EXPECT_FALSE(challenge().HasFinished());

  // JSON that breaks off in the middle. The record just read is still in memory, so the zeros
  // below show that a failed read clears it.
  Engine::Instance().preferences().SetString(ChallengeData::kPrefKey, "{\"taskId\": [");
  challenge().ReadFromLocal();
  EXPECT_EQ(challenge().GetTid(), 0);
  EXPECT_EQ(challenge().StartTime(), 0);
  EXPECT_FALSE(challenge().GetConfig());
  EXPECT_FALSE(challenge().HasStarted());
  TakeFailures();
}

TEST_F(ChallengeRecord, TheDayAndTheHoursFollowTheLocalClock) {
  // The virtual clock reads 10:00 local time; a start yesterday evening is not today's.
  StartedAgo(11 * 3600);
  // Eleven hours before 10:00 is 23:00 the day before; nine hours before is 01:00 today.
  EXPECT_FALSE(challenge().HasStarted());
  StartedAgo(9 * 3600);
  EXPECT_TRUE(challenge().HasStarted());
  for (const auto& [start, end, open] :
       {std::tuple{6, 24, true}, {10, 22, true}, {11, 22, false}, {8, 10, false}}) {
    // The opening hour is included and the closing hour is not: at 10:00, 10 to 22 is open and 8
    // to 10 is closed.
    challenge().ConfigOpenHour(start, end);
    EXPECT_EQ(challenge().IsOpenTime(), open) << start << "-" << end;
  }
}

}  // namespace
}  // namespace game
