/*
 * Builds groups from markup, drives a frame and compares sizes and corners with numbers worked out
 * by hand. The first test puts different group settings over the same children; the others check
 * that sizes depending on one another settle in one frame and that a destroyed child no longer
 * counts.
 */
#include "engine/ui/layout_group.h"

#include "support/engine_test.h"

namespace engine {
namespace {

using LayoutGroupTest = test::EngineTest;

TEST_F(LayoutGroupTest, PlacesChildrenAndFitsAroundThem) {
  // Three children take part: 100 by 20, 20 by 80 and 60 by 40. The first row is 100 + 10 + 20 +
  // 10 + 60 = 200 wide and centred in 300 from x 50, so the last child starts at 190. Padding
  // reads left, top, right, bottom: '1 2 3 4' fits to 1 + 200 + 3 = 204 by 2 + 80 + 4 = 86.
  const struct {
    const char* group;
    Vec2 size;
    // Of the last child, from the group's top left corner.
    Vec2 corner;
    Vec2 childSize;
  } cases[] = {
      {"RowLayout spacing='10'", {300, 200}, {190, -80}, {60, 40}},
      {"RowLayout align='bottomRight' padding='0 0 5 7'", {300, 200}, {235, -153}, {60, 40}},
      {"RowLayout spacing='10' padding='1 2 3 4' fitWidth='true' fitHeight='true'",
       {204, 86},
       {141, -22},
       {60, 40}},
      {"ColumnLayout align='topLeft' padding='8' stretch='true'", {300, 200}, {8, -108}, {284, 40}},
      {"ColumnLayout spacing='5' fitHeight='true'", {300, 150}, {120, -110}, {60, 40}},
      {"GridLayout cellSize='145 50' spacing='10' fitHeight='true'", {300, 110}, {0, -60}, {145, 50}},
      {"GridLayout cellSize='50' columns='1' align='topRight'", {300, 200}, {250, -100}, {50, 50}},
      {"GridLayout cellSize='50' rows='2' fitWidth='true'", {100, 200}, {50, -50}, {50, 50}},
      {"GridLayout cellSize='0' align='topLeft'", {300, 200}, {0, 0}, {0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.group);
    // The inactive child and the ignored one are 500 wide, so counting either would upset the
    // sums. The last has an anchor and pivot of its own, which must not shift where the group puts
    // it.
    Node& group = Build(fmt::format(R"(
      <node size="300 200" pivot="topLeft"><{}/>
        <node size="100 20"/>
        <node size="500" active="false"/>
        <node size="500"><LayoutElement ignoreLayout="true"/></node>
        <node size="20"><LayoutElement preferredSize="-1 80"/></node>
        <node name="last" size="60 40" anchor="bottomRight" pivot="left"/>
      </node>)",
                                    c.group));
    driver.Frames();
    EXPECT_EQ(group.size(), c.size);
    EXPECT_EQ(group.Find("last")->worldBounds().At({0, 1}), c.corner);
    EXPECT_EQ(group.Find("last")->size(), c.childSize);
  }
}

TEST_F(LayoutGroupTest, NestedGroupsAndWrappedTextSettleInOneFrame) {
  // Stretched to 200, the grid holds two cells of 100 across, so three cells make two rows and a
  // height of 200.
  Node& column = Build(R"(
    <node size="200 0"><ColumnLayout stretch="true" fitHeight="true"/>
      <node><GridLayout cellSize="100" fitHeight="true"/><node/><node/><node/></node>
      <node><Label text="一二三四五六七八九十" fontSize="30" fit="height"/></node>
    </node>)");
  driver.Frames();
  const Vec2 first = column.size();
  driver.Frames(3);
  EXPECT_EQ(first.y, column.size().y);
  EXPECT_EQ(column.child(0).size(), (Vec2{200, 200}));
}

TEST_F(LayoutGroupTest, ADestroyedChildLeavesNoGapInItsLastFrame) {
  Node& row = Build(R"(<node><RowLayout fitWidth="true"/><node size="50"/><node size="70"/></node>)");
  row.child(0).Destroy();
  driver.Frames();
  EXPECT_EQ(row.size().x, 70);
}

}  // namespace
}  // namespace engine
