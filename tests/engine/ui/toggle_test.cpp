/*
 * Taps toggles and calls their setters, then compares the reported changes, in order, with what is
 * expected. The fixture builds a group of two, with "a" on, and a lone toggle outside the group,
 * and its listeners add to one list.
 */
#include "engine/ui/toggle.h"

#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

class ToggleTest : public test::EngineTest {
 protected:
  ToggleTest() {
    Build(R"(
      <node name="tabs"><ToggleGroup/>
        <node name="a" pos="-100 0" size="80"><Graphic/><Toggle group="tabs" isOn="true"/></node>
        <node name="b" size="80"><Graphic/><Toggle group="tabs"/><node name="whenOn"/><node name="whenOff"/></node>
        <node name="lone" pos="100 0" size="80"><Graphic/><Toggle/></node>
      </node>)");
    // The listeners are added after the build, so the state set by the markup is not in the list.
    // Each keeps its own copy of the name, which changes with the loop.
    for (std::string name : {"a", "b", "lone"}) {
      Get(name).onValueChanged.Add(
          &root(), [this, name](bool on) { changes.push_back(name + (on ? " on" : " off")); });
    }
  }

  static Toggle& Get(const std::string& name) { return Find(name).Require<Toggle>(); }
  static ToggleGroup& group() { return Find("tabs").Require<ToggleGroup>(); }

  std::vector<std::string> changes;
};

TEST_F(ToggleTest, FlipsOnATapUnlessSwitchedOff) {
  driver.Tap("lone");
  driver.Tap("lone");
  Get("lone").SetIsOn(false);
  Get("lone").SetIsOnWithoutNotify(true);
  Get("lone").SetInteractable(false);
  driver.TapAt({100, 0});
  EXPECT_THAT(changes, ElementsAre("lone on", "lone off"));
  EXPECT_TRUE(Get("lone").isOn());
}

TEST_F(ToggleTest, AGroupKeepsExactlyOneOnUnlessItAllowsNone) {
  EXPECT_FALSE(Find("whenOn").activeSelf());
  driver.Tap("b");
  // A second tap on the toggle that is on changes nothing, as the group would be left with none.
  driver.Tap("b");
  EXPECT_THAT(changes, ElementsAre("a off", "b on"));
  EXPECT_TRUE(Find("whenOn").activeSelf());
  EXPECT_FALSE(Find("whenOff").activeSelf());
  group().allowSwitchOff = true;
  driver.Tap("b");
  EXPECT_FALSE(Get("b").isOn());
}

TEST_F(ToggleTest, TogglesJoinAndLeaveAGroup) {
  Get("lone").SetIsOnWithoutNotify(true);
  // Joining while on switches "a" off, and "lone" itself reports nothing.
  Get("lone").SetGroup(&group());
  EXPECT_THAT(changes, ElementsAre("a off"));
  Get("lone").SetGroup(nullptr);
  Find("a").Destroy();
  driver.Frames();
  driver.Tap("b");
  // Takes effect although allowSwitchOff is not set, where a tap on "b" would not.
  group().SwitchAllOff();
  EXPECT_THAT(changes, ElementsAre("a off", "b on", "b off"));
}

}  // namespace
}  // namespace engine
