/*
 * Checks that a coroutine which waits for the config tables sees finished data whether it starts
 * before, during or after the load. The reader awaits Loaded and only then reads a table, a list
 * derived from a table and the server's tuning. A second load closes the gate again and resets the
 * tuning.
 */
#include "config_test.h"

namespace test {
namespace {

// The values one reader brings back. Tables read too early would show as an empty story or a count
// of 0, which the tests can tell from real content.
struct Read {
  std::string story;
  size_t keyLevels = 0;
  int topLevel = 0;
};

// What a screen opened early would show: it waits for the tables, then reads a table, what Init derives
// from one and the server's tuning.
engine::Task<Read> ReadWhenLoaded(const game::ConfigMgr& config) {
  co_await config.Loaded();
  const auto story = config.confStory.Value->find(1);
  co_return Read{.story = story == config.confStory.Value->end() ? "" : story->second.name,
                 .keyLevels = config.GeUpgradeKeyLevels().size(),
                 .topLevel = config.GetOnlineConf().topLvl};
}

using ConfigLoadingTest = FrameworkTest;

TEST_F(ConfigLoadingTest, AReaderStartedBeforeTheLoadEndsGetsTheRealTables) {
  enum class Start { BeforeInit, DuringInit, AfterInit };
  for (const Start start : {Start::BeforeInit, Start::DuringInit, Start::AfterInit}) {
    SCOPED_TRACE(static_cast<int>(start));
    // Declared before the tasks so that it is destroyed after them: the reader coroutine keeps a
    // reference to it.
    game::ConfigMgr config;
    std::optional<engine::Task<Read>> read;
    if (start == Start::BeforeInit) {
      read = ReadWhenLoaded(config);
      // Letting frames pass shows that the reader really waits, and does not give up or run on
      // after a frame or two.
      driver.Frames(3);
      EXPECT_TRUE(read->pending()) << "nothing is loaded yet";
    }
    const engine::Task<std::string> init = config.Init();
    ASSERT_TRUE(init.pending()) << "the load takes frames, which is what the readers must wait out";
    EXPECT_FALSE(config.loaded());
    // The server's tuning may arrive while the tables load; it is not made afresh under it.
    config.SyncOnline(game::Json::parse(R"({"topLvl": 500})"));
    if (start == Start::DuringInit) read = ReadWhenLoaded(config);
    if (read) EXPECT_TRUE(read->pending());
    // Init ends with an error text, and an empty one means that the tables loaded.
    EXPECT_EQ(Await(init), "");
    EXPECT_TRUE(config.loaded());
    if (start == Start::AfterInit) {
      read = ReadWhenLoaded(config);
      EXPECT_FALSE(read->pending()) << "loaded tables are read at once";
    }
    const Read got = Await(*read);
    EXPECT_EQ(got.story, "守株待兔");
    // Each row of the upgrade table gives one key level, so equal sizes mean the derived list was
    // built from the full table.
    EXPECT_EQ(got.keyLevels, config.GetLvlConf().size());
    EXPECT_GT(got.keyLevels, 100u);
    // The tuning arrived after Init had begun, so the load must keep 500 and not put the default
    // of 11400 back.
    EXPECT_EQ(got.topLevel, 500);
  }
}

TEST_F(ConfigLoadingTest, ALoadAgainHoldsReadersBackUntilItsTablesAreIn) {
  game::ConfigMgr config;
  ASSERT_EQ(Await(config.Init()), "");
  config.SyncOnline(game::Json::parse(R"({"topLvl": 500})"));
  const engine::Task<std::string> again = config.Init();
  EXPECT_FALSE(config.loaded());
  // The reset happens as soon as Init is called, before any table is in. Here 500 arrived before
  // the load and is lost.
  EXPECT_EQ(config.GetOnlineConf().topLvl, 11400) << "a new load starts from the defaults";
  const engine::Task<Read> read = ReadWhenLoaded(config);
  EXPECT_TRUE(read.pending());
  EXPECT_EQ(Await(again), "");
  EXPECT_EQ(Await(read).story, "守株待兔");
  // The load puts in a new shop object, so the tuning has to be pointed at it again; otherwise
  // later server changes would reach the old one.
  EXPECT_EQ(config.GetOnlineConf().iap, config.confIap.Value) << "the shop's tuning sits on the new table";
  EXPECT_FALSE(config.confIap.Value->membership.empty());
}

}  // namespace
}  // namespace test
