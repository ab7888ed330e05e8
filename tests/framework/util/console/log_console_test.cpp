/*
 * Logs lines and checks what the console keeps, shows and saves. The console hangs under the
 * "Engine" node, which the fixture must add before initializing it. Lines are kept only while the
 * log is switched on, and they may come from any thread.
 */
#include "framework/util/console/log_console.h"

#include <thread>

#include "engine/core/failure.h"
#include "engine/io/file.h"
#include "support/framework_test.h"

namespace game {
namespace {

class LogConsoleTest : public test::FrameworkTest {
 protected:
  LogConsoleTest() {
    root().AddChild("Engine");
    LogConsole::Initialize(true);
  }

  static LogConsole& console() { return *LogConsole::Instance(); }
};

TEST_F(LogConsoleTest, HoldsTheLatestHundredLinesOfAnyThreadWhileShown) {
  // A second call changes the setting of the existing console and adds no second node.
  LogConsole::Initialize(false);
  EXPECT_EQ(Find("Engine").childCount(), 1);
  LogInfo("unheard");
  EXPECT_TRUE(console().messages().empty());
  EXPECT_FALSE(driver.Sees("ShowLog"));

  LogConsole::SetShowLog(true);
  std::thread worker([] {
    for (int line = 0; line <= 100; ++line) LogInfo("line {}", line);
  });
  driver.Frames(3);
  worker.join();
  ASSERT_EQ(console().messages().size(), 100u);
  EXPECT_EQ(console().messages().front().logString, "line 1");

  console().FollowNewLine = true;
  driver.Tap("ShowLog");
  EXPECT_TRUE(driver.Sees("line 100"));
  EXPECT_FALSE(driver.Sees("line 20"));
}

TEST_F(LogConsoleTest, FiltersByKind) {
  LogInfo("关卡 12 已生成");
  LogWarning("the handshake took 3.2 seconds, so the game goes on with its local save");
  LogError("下载失败");
  // The caught exception is logged as a kind of its own and also counted as a failure, which has
  // to be taken here.
  Contain([] { throw std::runtime_error("boom"); });
  EXPECT_EQ(TakeFailures(), 1);
  EXPECT_FALSE(driver.Sees("下载失败"));
  driver.Tap("ShowLog");
  Snap("log_console");

  const std::pair<std::string, std::string> kinds[] = {{"Info", "已生成"},
                                                       {"Warn", "handshake"},
                                                       {"Error", "下载失败"},
                                                       {"Exception", "[2026-03-02 10:00:00]unhandled"}};
  for (const auto& [filter, line] : kinds) {
    EXPECT_TRUE(driver.Sees(line)) << line;
    // A tap hides one kind only: the next round still finds its own line.
    driver.Tap(filter);
    EXPECT_FALSE(driver.Sees(line)) << line;
  }
  driver.Tap("Enter GM Code");
  EXPECT_FALSE(driver.Sees("Enter GM Code"));
}

TEST_F(LogConsoleTest, SavingMovesTheLinesToTheEndOfTheFile) {
  for (const char* line : {"一", "二"}) {
    LogInfo("{}", line);
    // Saving empties the list, so the second save appends only the new line and the first is not
    // written twice.
    console().SaveLog();
  }
  EXPECT_EQ(ReadFile(engine().dataFolder() / "outLog.txt"), "一\n二\n");
  EXPECT_TRUE(console().messages().empty());
}

}  // namespace
}  // namespace game
