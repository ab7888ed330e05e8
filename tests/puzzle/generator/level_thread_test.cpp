/*
 * Exercises the level builder through its singleton while a real worker thread runs, and checks
 * the returned record, the text cached in the preferences, the tracked events and the log. The
 * base fixture starts everything with the default build. The derived one starts it again with a
 * build whose first call blocks until the test lets it go, so a test can choose whether the build
 * or the wait for it ends first. Plan has to come before Prepare or MakeLevelConf, because those
 * calls carry only the level number and the idiom count is read from the player data.
 */
#include "puzzle/generator/level_thread.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <fstream>
#include <future>
#include <thread>

#include "app/analytics_wiring.h"
#include "config/config_mgr.h"
#include "config/config_test.h"
#include "config/tables/conf_first_check.h"
#include "data/player_data.h"
#include "platform_bridge/analytics/track_util.h"
#include "puzzle/generator/auto_level_gennerator.h"
#include "puzzle/generator/level_maker.h"
#include "support/framework_test.h"

namespace test {
namespace {

using game::LevelThread;
using game::MakeState;

// A level the maker builds once Plan has set its parameters, unlike level 5 below, which the table
// answers.
constexpr int kGenerated = 61;

// The game's tables and analytics, a player, and the worker. The driver waits for the worker unless a test
// says otherwise.
class LevelThreadTest : public FrameworkTest {
 protected:
  LevelThreadTest() { Start(); }

  // An empty build leaves the choice to the thread. Tests also call this after StartEngine() to
  // stand for a restarted game; the same host object is handed over again, so its settings outlive
  // the restart.
  void Start(LevelThread::Build build = {}) {
    game::PlayerData::Instance().Init();
    game::WireAnalytics();
    game::TrackUtil::Init();
    Await(game::ConfigMgr::Instance().Init());
    game::ConfigMgr::Instance().SetHost(host);
    thread().Init(std::move(build));
  }

  static LevelThread& thread() { return LevelThread::Instance(); }
  // The parameters that the adaptive difficulty answers for the level.
  static void Plan(int level, int idioms) {
    // Plan(61, 6) sets sum 6, take 12 and easy 6, and the tests then expect a board of exactly six
    // idioms.
    game::PlayerData::Instance().curAutoLevel = level;
    game::PlayerData::Instance().curAutolevelConf =
        game::AutoLevelConf{.sum = idioms, .take = idioms * 2, .easy = idioms};
  }
  // Reads the whole file again on each call, one JSON object to a line. A file that does not exist
  // gives an empty list, and a line without an event name gives an empty string.
  std::vector<std::string> TrackedEvents() const {
    std::ifstream in(dataFolder / "analytics_events.jsonl");
    std::vector<std::string> events;
    for (std::string line; std::getline(in, line);)
      events.push_back(game::Json::parse(line).value("event", ""));
    return events;
  }
  static std::string Cached() {
    return engine::Engine::Instance().preferences().GetString(LevelThread::kCacheKey);
  }

  // The fixture keeps its own share, so a test can still set gold after the config manager has
  // been given the host.
  std::shared_ptr<FakeConfigHost> host = std::make_shared<FakeConfigHost>();
};

TEST_F(LevelThreadTest, ATableLevelIsAnsweredWithoutWaiting) {
  const auto record = Await(thread().MakeLevelConf(5));
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->id, 5);
  EXPECT_TRUE(Logged("use auto null"));
  EXPECT_EQ(thread().state(), MakeState::End);
  EXPECT_EQ(Cached(), game::JsonExtensions::ToText(*record));
  EXPECT_THAT(TrackedEvents(), testing::Contains("autolevel_success"));
}

TEST_F(LevelThreadTest, APreparedLevelIsBuiltAheadAndAnsweredTheSameEachTime) {
  Plan(kGenerated, 6);
  host->gold = true;
  thread().Prepare(kGenerated);
  EXPECT_TRUE(Logged("auto config: {\"sum\":6"));
  const auto first = Await(thread().MakeLevelConf(kGenerated));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->idiom.size(), 6u);
  EXPECT_EQ(game::ConfFirstProblem(*first), std::nullopt);
  EXPECT_EQ(first->mod, static_cast<int>(game::SpecialLevelMod::Diamond))
      << "it plays as the table's level would";
  // This compares pointers: the second answer is the very same record, not just an equal board.
  EXPECT_EQ(Await(thread().MakeLevelConf(kGenerated)), first);
  EXPECT_EQ(Cached(), game::JsonExtensions::ToText(*first));
  EXPECT_TRUE(Logged("线程开始计算"));
  EXPECT_TRUE(Logged("线程结束"));

  // A restarted game shows the same board, and builds nothing.
  StartEngine();
  Start();
  // Invalid both before and after the question shows that the worker was never used and the answer
  // came from the preferences. The record is read from text there, so only its words are compared
  // with the first one.
  EXPECT_EQ(thread().state(), MakeState::Invalid);
  const auto again = Await(thread().MakeLevelConf(kGenerated));
  EXPECT_EQ(again->word, first->word);
  EXPECT_EQ(thread().state(), MakeState::Invalid);

  // A passed level forgets it.
  thread().ClearCache();
  EXPECT_EQ(Cached(), "");
  EXPECT_EQ(thread().ReadConfFirstLocal(), nullptr);
}

TEST_F(LevelThreadTest, ACachedRecordThatIsNoSoundLevelCountsAsNone) {
  // The first text fails to parse. The second parses but describes a single cell whose idiom is
  // one character, so it gets as far as the soundness check and fails there.
  for (const char* stored : {"not json", R"({"word": ["一"], "posx": [0], "posy": [0], "idiom": ["一"]})"}) {
    engine::Engine::Instance().preferences().SetString(LevelThread::kCacheKey, stored);
    EXPECT_EQ(thread().ReadConfFirstLocal(), nullptr) << stored;
  }
  EXPECT_TRUE(Logged("the cached level does not read"));
  EXPECT_TRUE(Logged("the cached level is no sound level: 一 is no whole row or column of the board"));
  // The second bad text is still stored at this point, so five idioms can only come from a new
  // build.
  Plan(kGenerated, 5);
  const auto record = Await(thread().MakeLevelConf(kGenerated));
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->idiom.size(), 5u) << "it was built afresh";
}

TEST_F(LevelThreadTest, TheDevelopersLargestBoardHasThirteenOrFourteenIdioms) {
  const auto record = Await(thread().GeneratorHard());
  ASSERT_NE(record, nullptr);
  EXPECT_THAT(record->idiom.size(), testing::AnyOf(13u, 14u));
  EXPECT_EQ(game::ConfFirstProblem(*record), std::nullopt);
}

// A build held back by the test, so that the wait runs out while it works.
class SlowLevelThreadTest : public LevelThreadTest {
 protected:
  // The base constructor has already started the thread with the default build, so the engine is
  // started anew before the blocking build goes in.
  SlowLevelThreadTest() {
    StartEngine();
    Start([this](game::LevelMaker& maker, const game::AutoLevelConf& params) {
      started.fetch_add(1);
      // Only the first build blocks: it counts itself as 1 and waits, while a second one counts 2
      // and goes straight to the maker.
      if (started.load() == 1) released.wait();
      auto record = maker.CreateConfFirstSync(params);
      ended.fetch_add(1);
      return record;
    });
    // The game clock must run on while the build is blocked; a driver that waited for the worker
    // would never get past it. Tests turn this on again only after Release().
    driver.waitsForWork = false;
  }
  // Lets a blocked build go even when a test stops early on a failed assertion, while the promise,
  // the future and the counters still exist.
  ~SlowLevelThreadTest() override { Release(); }

  void Release() {
    // Both the test and the destructor may call this, and a second set_value() on the same promise
    // would throw.
    if (!releasedOnce.exchange(true)) release.set_value();
  }
  // The count rises inside the build function, before its record is returned, so a test that needs
  // the published result must also wait for the state to become End.
  bool WaitForBuilds(int count) {
    return driver.WaitFor([&] { return ended.load() >= count; }, 30);
  }

  std::promise<void> release;
  // Must stay declared after the promise, because members are initialised in that order and this
  // one takes its future from it.
  std::shared_future<void> released = release.get_future().share();
  std::atomic<bool> releasedOnce = false;
  std::atomic<int> started = 0;
  std::atomic<int> ended = 0;
};

TEST_F(SlowLevelThreadTest, AfterASecondAStandInIsPlayedAndTheLateBuildIsDropped) {
  host->gold = true;
  Plan(kGenerated, 6);
  const auto task = thread().MakeLevelConf(kGenerated);
  const auto answer = Await(task);
  ASSERT_NE(answer, nullptr);
  auto& backups = *game::ConfigMgr::Instance().backupFirst.Value;
  // The boards are matched by their words, since the answer carries the level's own mode and need
  // not equal the list's record in full.
  const bool fromBackups = [&] {
    for (int i = 0; i < backups.Count(); ++i) {
      if (backups.TryGetValue(i)->word == answer->word) return true;
    }
    return false;
  }();
  EXPECT_TRUE(fromBackups);
  EXPECT_EQ(answer->mod, static_cast<int>(game::SpecialLevelMod::Diamond))
      << "the level's mode, not the list's";
  EXPECT_TRUE(Logged("default auto:"));
  EXPECT_THAT(TrackedEvents(), testing::IsSupersetOf({"autolevel_fail", "autolevel_success"}));

  // The next level waits for the maker, and is not lost.
  Plan(kGenerated + 1, 4);
  thread().Prepare(kGenerated + 1);
  EXPECT_EQ(thread().state(), MakeState::Prepare);
  Release();
  driver.waitsForWork = true;
  // Two builds end: the abandoned one with six idioms and the new one with four. The four idioms
  // found below show which was kept.
  ASSERT_TRUE(WaitForBuilds(2));
  EXPECT_EQ(started.load(), 2);
  ASSERT_TRUE(driver.WaitFor([&] { return thread().state() == MakeState::End; }));
  const auto next = Await(thread().MakeLevelConf(kGenerated + 1));
  EXPECT_EQ(next->idiom.size(), 4u) << "the abandoned build published nothing";
}

// The wait looks at the build 31 times, 33 ms apart, and not again after the last wait.
TEST_F(SlowLevelThreadTest, ABuildThatEndsDuringTheLastWaitComesTooLate) {
  Plan(kGenerated, 6);
  // Two frames to a 33 ms wait make a frame 1/60 s. The loop below stops at the first frame past
  // 1.005 s, the 61st at about 1.017 s, while the thirty-first wait lasts until the 62nd.
  const double start = engine::Time::Instance().real();
  const auto task = thread().MakeLevelConf(kGenerated);
  // Thirty waits of two frames each take a second; the thirty-first has begun.
  while (engine::Time::Instance().real() - start < 1.005) driver.Frames();
  ASSERT_TRUE(task.pending());
  Release();
  // Sleeping in real time draws no frames, so the build can end while the game's wait stands still
  // in its last step.
  for (int slept = 0; thread().state() != MakeState::End && slept < 30000; ++slept)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_EQ(thread().state(), MakeState::End) << "the build ended";
  const auto answer = Await(task);
  ASSERT_NE(answer, nullptr);
  EXPECT_THAT(TrackedEvents(), testing::Contains("autolevel_fail"));
  EXPECT_TRUE(Logged("default auto:"));
  EXPECT_EQ(Cached(), game::JsonExtensions::ToText(*answer));
  EXPECT_EQ(Await(thread().MakeLevelConf(kGenerated)), answer) << "the stand-in stays the answer";
}

// The developer's large board shares the one maker with the player's levels, and must never become one.
TEST_F(SlowLevelThreadTest, TheDevelopersBoardWaitsForThePlayersLevelAndLeavesItToThePlayer) {
  Plan(kGenerated, 6);
  thread().Prepare(kGenerated);
  const auto hard = thread().GeneratorHard();
  // In real time: the worker indexes the word bank before its first build, however fast the game's clock
  // runs.
  for (int slept = 0; started.load() < 1 && slept < 30000; ++slept)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_GE(started.load(), 1) << "the player's build began";
  driver.Frames(10);
  EXPECT_TRUE(hard.pending());
  EXPECT_EQ(started.load(), 1) << "nothing else is queued while the player's level is built";
  Release();
  driver.waitsForWork = true;
  ASSERT_TRUE(driver.WaitFor([&] { return !hard.pending(); }, 60));
  ASSERT_NE(hard.result(), nullptr);
  EXPECT_THAT(hard.result()->idiom.size(), testing::AnyOf(13u, 14u));
  EXPECT_EQ(thread().state(), MakeState::End);
  const auto played = Await(thread().MakeLevelConf(kGenerated));
  ASSERT_NE(played, nullptr);
  EXPECT_EQ(played->idiom.size(), 6u) << "the player's own level, not the developer's";
  EXPECT_FALSE(Logged("default auto:"));
}

TEST_F(SlowLevelThreadTest, ALevelAskedForWhileTheDevelopersBoardIsBuiltIsBuiltAfterIt) {
  const auto hard = thread().GeneratorHard();
  // Gives the developer's request two frames to reach the worker, so that the player's request
  // arrives while the state is already Prepare.
  driver.Frames(2);
  ASSERT_EQ(thread().state(), MakeState::Prepare);
  Plan(kGenerated, 6);
  thread().Prepare(kGenerated);
  Release();
  driver.waitsForWork = true;
  ASSERT_TRUE(driver.WaitFor([&] { return !hard.pending(); }, 60));
  ASSERT_NE(hard.result(), nullptr);
  EXPECT_THAT(hard.result()->idiom.size(), testing::AnyOf(13u, 14u));
  ASSERT_TRUE(WaitForBuilds(2)) << "the player's request was kept";
  ASSERT_TRUE(driver.WaitFor([&] { return thread().state() == MakeState::End; }));
  const auto played = Await(thread().MakeLevelConf(kGenerated));
  ASSERT_NE(played, nullptr);
  EXPECT_EQ(played->idiom.size(), 6u);
}

TEST_F(SlowLevelThreadTest, ABuildStillRunningWhenTheGameEndsIsWaitedFor) {
  Plan(kGenerated, 6);
  thread().Prepare(kGenerated);
  Await(thread().MakeLevelConf(kGenerated));
  // Has to come before StopEngine(), which waits for the running build and would otherwise wait
  // for one that cannot end. The count is read straight afterwards, with no wait of its own.
  Release();
  StopEngine();
  EXPECT_EQ(ended.load(), 1);
}

}  // namespace
}  // namespace test
