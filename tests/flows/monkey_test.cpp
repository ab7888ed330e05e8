/*
 * Lets the monkey tap at a window built from markup and checks what it reports. The tests decide
 * through onClose whether the button closes the window, does nothing or throws. Play joins the
 * normal output and the failure text into one string, so a clean run and a found fault are matched
 * the same way.
 */
#include "playtest/monkey.h"

#include <regex>
#include <set>
#include <sstream>

#include "engine/ui/button.h"
#include "support/window_test.h"

namespace playtest {
namespace {

using namespace engine;

// One window at a time, with a button over part of it; what the button does is the test's.
class MonkeyTest : public test::WindowTest {
 protected:
  void Open(bool withButton = true) {
    Node& window = Build(withButton ? R"(<node name="window" inset="0"><Image/>
        <node name="closeBtn" pos="200 400" size="120 80"><Image/><Button/></node></node>)"
                                    : R"(<node name="window" inset="0"><Image/></node>)",
                         gameUI());
    // Reads onClose at the time of the tap, so a test may replace it before or after the window is
    // built.
    if (withButton) window.child(0).Require<Button>().onClick.Add(&window, [this] { onClose(); });
  }

  // What the monkey said, and then why it failed.
  std::string Play(int actions) {
    std::ostringstream output;
    try {
      PlayMonkey(driver, actions, setup, output);
    } catch (const Failure& failure) {
      output << failure.what();
    }
    return output.str();
  }

  std::function<void()> onClose = [] {};
  std::vector<Line> network;
  // The fixed seed is what the expected "seed 7" and the picture name "monkey-7-..." rely on.
  MonkeySetup setup{
      .seed = 7, .network = [this](Line line) { network.push_back(line); }, .pictures = dataFolder.path()};
};

TEST_F(MonkeyTest, PlaysOnWhileEveryWindowCanBeClosedAndAlwaysRestoresTheNetwork) {
  int closed = 0;
  onClose = [&] {
    ++closed;
    Find("window").Destroy();
    Open();
  };
  Open();
  EXPECT_THAT(Play(1000), testing::StartsWith("monkey: seed 7, 1000 actions"));
  EXPECT_GT(closed, 5);
  ASSERT_FALSE(network.empty());
  std::set<Line> kinds;
  for (size_t i = 0; i < network.size(); ++i) {
    // Faults and recoveries alternate: calls 0, 2, 4 break the line and 1, 3, 5 bring it Up, so no
    // fault follows another without a recovery between.
    EXPECT_EQ(network[i] == Line::Up, i % 2 == 1) << "call " << i;
    kinds.insert(network[i]);
  }
  EXPECT_EQ(network.back(), Line::Up);
  EXPECT_EQ(kinds.size(), 4u) << "503s, refusals and time-outs";
}

TEST_F(MonkeyTest, FindsAWindowThatCannotBeLeftAndAScreenThatTakesNoTap) {
  Open();
  // onClose is still empty here, so the button takes each tap but the window stays.
  const std::string dead = Play(3000);
  std::smatch action;
  ASSERT_TRUE(std::regex_search(dead, action,
                                std::regex("^seed 7, action ([0-9]+): no way out of .*window in 200 "
                                           "taps on 1 controls; ")))
      << dead;
  EXPECT_TRUE(std::filesystem::exists(dataFolder / ("monkey-7-" + action[1].str() + ".png")));

  Find("window").Destroy();
  Open(/*withButton=*/false);
  EXPECT_THAT(Play(3000),
              testing::MatchesRegex("seed 7, action [0-9]+: nothing on the screen takes a tap for "
                                    "[0-9]+ seconds; on top: .*window; .*"));

  // A task that fails is a fault too.
  Find("window").Destroy();
  onClose = [] { throw std::runtime_error("broken"); };
  Open();
  EXPECT_THAT(Play(3000), testing::HasSubstr(": a task failed;"));
  EXPECT_EQ(TakeFailures(), 1);
}

}  // namespace
}  // namespace playtest
