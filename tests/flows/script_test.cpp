/*
 * Runs small playtest scripts against a hand-built screen and compares what they print or why they
 * stop. Run feeds the text to RunScript and puts the output and the failure message into one
 * string, so a test can check either with a single comparison. The button's click counter shows
 * whether a tap really arrived.
 */
#include "playtest/script.h"

#include <sstream>
#include <thread>

#include "engine/task/task.h"
#include "engine/ui/button.h"
#include "support/engine_test.h"

namespace playtest {
namespace {

using namespace engine;

class ScriptTest : public test::EngineTest {
 protected:
  ScriptTest() {
    // One button that can be tapped, a cover that starts inactive, and three labels hidden in
    // different ways: by alpha, by scale and by lying off the screen.
    Build(R"(<node inset="0">
      <node name="okBtn" pos="100 -200" size="200 80"><Image/><Button/><node name="caption" inset="0"><Label text="确认"/></node></node>
      <node name="cover" inset="0" active="false"><Image/></node>
      <node alpha="0"><Label text="淡出" wrap="false"/></node>
      <node scale="0"><Label text="缩小" wrap="false"/></node>
      <node pos="900 0"><Label text="屏外" wrap="false"/></node>
    </node>)");
    Find("okBtn").Require<Button>().onClick.Add(&root(), [this] { ++clicks; });
  }

  // What it printed, and then why it failed.
  std::string Run(const std::string& script) {
    std::istringstream commands(script);
    std::ostringstream output;
    try {
      RunScript(driver, commands, output);
    } catch (const Failure& failure) {
      output << failure.what();
    }
    return output.str();
  }

  int clicks = 0;
};

TEST_F(ScriptTest, ListsAndTapsWhatIsVisible) {
  EXPECT_THAT(
      Run("# a comment\n\nuntil 确认\ntap 确认\ntap okBtn\ntap-at 100 -200\ntap-at 0 200\nwait 0.5\ntexts\n"),
      testing::MatchesRegex(R"(\[\{"text":"确认","node":"caption","x":(99|100|101),"y":-(199|200|201)\}\])"
                            "\n"));
  // The two taps by name and the one at (100, -200) hit the button; the one at (0, 200) misses it.
  // The hidden labels must not appear in the list.
  EXPECT_EQ(clicks, 3);
}

TEST_F(ScriptTest, SaysWhyACommandFailedAndGoesNoFurther) {
  EXPECT_EQ(Run("wait 1\nuntil 淡出\ntap okBtn"),
            "line 2: until 淡出: \"淡出\" did not appear in 60 seconds");
  EXPECT_THAT(Run("tap 取消"), testing::HasSubstr("no such text or node"));
  EXPECT_THAT(Run("drag 1 2 3"), testing::HasSubstr("expected 4 numbers"));
  EXPECT_THAT(Run("jump"), testing::HasSubstr("no such command"));
  EXPECT_THAT(Run("screenshot " + (dataFolder / "none/x.png").string()), testing::HasSubstr("cannot write"));

  engine().input().enabled = false;
  EXPECT_THAT(Run("tap-at 100 -200\ntap okBtn"), testing::HasSubstr("touch is blocked"));
  // Restored so that the next failure comes from the cover and not from blocked touch.
  engine().input().enabled = true;
  Find("cover").SetActive(true);
  EXPECT_THAT(Run("tap-at 100 -200\ntap 确认"), testing::HasSubstr("covered by built/cover"));
  EXPECT_EQ(clicks, 0);

  // The lambda captures nothing, since it is gone at the end of this statement while its coroutine
  // still waits. It throws after 1 second, inside the script's wait of 2.
  []() -> Task<> {
    co_await Delay(1);
    throw std::runtime_error("broken");
  }();
  EXPECT_EQ(Run("wait 2"), "line 1: wait 2: a task failed");
  EXPECT_EQ(TakeFailures(), 1);
}

TEST_F(ScriptTest, TimeStandsStillWhileAnotherThreadWorks) {
  // Starts at -1 so that a 0 at the end proves the worker read the clock.
  std::atomic<double> seenByWorker = -1;
  // The worker holds the token while it sleeps 30 real milliseconds, and the clock must still read
  // 0 then, although the test has asked to move on by a second.
  const std::jthread worker([&, work = engine().BeginBackgroundWork()]() mutable {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    seenByWorker = clock.Steady();
    work.reset();
  });
  driver.Wait(1);
  EXPECT_EQ(seenByWorker, 0);
}

}  // namespace
}  // namespace playtest
