#include <array>
#include <cctype>
#include <optional>

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "support/engine_test.h"
#include "tutorial/guides/guide_base.h"
#include "tutorial/guides/host_block.h"
#include "tutorial/guides/new_touch.h"

namespace game {
namespace {

constexpr char kScreen[] = R"(
<node inset="0">
  <node name="host" inset="0">
    <node name="allowed" pos="-150 0" size="120"><Image/><Button/></node>
    <node name="other" pos="150 0" size="120"><Image/><Button/></node>
  </node>
  <node name="guide"/>
</node>)";

class GuideCoreTest : public test::EngineTest {
 protected:
  GuideCoreTest() {
    Build(kScreen);
    driver.Frames();
  }

  static Button& ButtonOf(const char* name) { return Find(name).Require<Button>(); }
  static bool Reaches(const char* name) {
    const Node* target = Input::TapTarget(Find(name).worldPosition());
    return target && target->IsWithin(Find(name));
  }
};

TEST_F(GuideCoreTest, AHookRunsOnceAfterTheButtonsOwnListenersAndNotAtAllOnceItsGuideIsGone) {
  std::string heard;
  ButtonOf("allowed").onClick.Add(&root(), [&] { heard += "own "; });
  auto& guide = Find("guide").Add<GuideBase>();
  guide.HookButton(ButtonOf("allowed"), [&] { heard += "hook "; });
  guide.HookButton(ButtonOf("allowed"), [&] { heard += "second "; });
  driver.Tap("allowed");
  driver.Tap("allowed");
  EXPECT_EQ(heard, "own hook second own ");

  heard.clear();
  auto& early = Find("guide").Add<GuideBase>();
  early.HookButton(ButtonOf("other"), [&] { heard += "early "; });
  early.DestroyComponent();
  driver.Frames();
  driver.Tap("other");
  EXPECT_EQ(heard, "");
}

TEST_F(GuideCoreTest, AHookMayEndItsOwnGuide) {
  int runs = 0;
  auto& guide = Find("guide").Add<GuideBase>();
  guide.HookButton(ButtonOf("allowed"), [&] {
    ++runs;
    Find("guide").Destroy();
  });
  driver.Tap("allowed");
  driver.Frames();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(root().FindDescendant("guide"), nullptr);
}

TEST_F(GuideCoreTest, ATouchIsNewWhenItsFingerWasNotDownAtTheLastLook) {
  // Per frame: whether the finger is down, whether the guide listens, whether a new touch is seen.
  struct Frame {
    bool down;
    bool listening;
    bool seen;
  };
  const std::vector<Frame> frames = {
      {true, false, false},  // Down while nobody listens.
      {true, true, true},    // Still down as listening starts: new to the guide.
      {true, true, false},   // Held.
      {false, true, false},  // Up.
      {true, true, true},    // Down again.
      {true, false, false},  // Listening stops, which forgets the finger.
      {true, true, true},    // So it is new again.
  };
  NewTouchDetector detector;
  const Vec2 spot{0, 300};
  bool down = false;
  for (size_t i = 0; i < frames.size(); ++i) {
    if (frames[i].down != down) {
      frames[i].down ? engine().input().Press(spot) : engine().input().Release(spot);
      down = frames[i].down;
    }
    driver.Frames();
    detector.canTouch = frames[i].listening;
    EXPECT_EQ(detector.Poll(), frames[i].seen) << "frame " << i;
  }
}

TEST_F(GuideCoreTest, ABlockedHostTakesTouchesOnlyOnItsAllowedControlsUntilReleased) {
  {
    HostBlock block(Find("host"));
    block.Allow(Find("allowed"));
    EXPECT_TRUE(Reaches("allowed"));
    EXPECT_FALSE(Reaches("other"));
    HostBlock moved = std::move(block);
    // The moved-from block is what this looks at.
    EXPECT_FALSE(block.blocking());  // NOLINT(bugprone-use-after-move,clang-analyzer-cplusplus.Move)
    EXPECT_FALSE(Reaches("other")) << "the block moves with the guide";
  }
  EXPECT_TRUE(Reaches("allowed"));
  EXPECT_TRUE(Reaches("other"));
  EXPECT_FALSE(Find("allowed").ignoreParentTouch);

  Find("other").touchable = false;
  {
    HostBlock block(Find("host"));
    block.Allow(Find("other"));
    block.Allow(Find("allowed"));
    Find("allowed").Destroy();
    driver.Frames();
  }
  EXPECT_TRUE(Find("host").touchable);
  EXPECT_FALSE(Find("other").touchable) << "an allowed control ends as it was";
}

// Guides that overlap on one host, as a guide that blocks again in a tap does or two guides on one screen:
// while any block lives the host is shut but for the controls that a living block allows, and once the
// last is gone everything is as it was, whatever the order. A letter builds that block, its lower case
// lets it go, and 'R' builds A anew over the old one, which then lets go.
TEST_F(GuideCoreTest, OverlappingBlocksOnOneHostGiveItBackOnlyWhenTheLastGoesInAnyOrder) {
  // A and B leave "allowed" alive, C leaves "other".
  const std::array<const char*, 3> allows = {"allowed", "allowed", "other"};
  const char* orders[] = {"ABab", "ABba", "ABCbac", "ABaCcb", "AaBb", "ARa", "ABRba", "ACRcaR"};
  for (const std::string order : orders) {
    SCOPED_TRACE(order);
    std::array<std::optional<HostBlock>, 3> blocks;
    const auto build = [&](size_t which) {
      HostBlock block(Find("host"));
      block.Allow(Find(allows[which]));
      blocks[which] = std::move(block);
    };
    for (const char step : order) {
      if (step == 'R') {
        if (!blocks[0]) blocks[0].emplace();
        *blocks[0] = HostBlock(Find("host"));
        blocks[0]->Allow(Find(allows[0]));
      } else if (std::isupper(step)) {
        build(step - 'A');
      } else {
        blocks[step - 'a'].reset();
      }
      const auto alive = [&](const char* control) {
        bool any = false;
        for (size_t i = 0; i < blocks.size(); ++i) {
          if (!blocks[i] || !blocks[i]->blocking()) continue;
          any = true;
          if (std::string(allows[i]) == control) return true;
        }
        return !any;
      };
      SCOPED_TRACE(std::string("after ") + step);
      EXPECT_EQ(Reaches("allowed"), alive("allowed"));
      EXPECT_EQ(Reaches("other"), alive("other"));
    }
    blocks = {};
    EXPECT_TRUE(Find("host").touchable);
    EXPECT_TRUE(Reaches("allowed"));
    EXPECT_TRUE(Reaches("other"));
    EXPECT_FALSE(Find("allowed").ignoreParentTouch);
    EXPECT_FALSE(Find("other").ignoreParentTouch);
  }
}

}  // namespace
}  // namespace game
