/*
 * Checks the helpers that find, add, copy, destroy and measure nodes, and the modal blocker on the
 * root canvas. Trees are built from markup, so names, sizes and activity can be read beside the
 * expected values. Node positions count from the parent, bounds in world space.
 */
#include "framework/util/scene_object_util.h"

#include "engine/ui/label.h"
#include "support/engine_test.h"

namespace game {
namespace {

using namespace SceneObjectUtil;
using SceneObjects = test::EngineTest;

TEST_F(SceneObjects, AreFoundDepthFirstOrByPath) {
  Node& top = Build(R"(<node name="top">
                         <node name="a" active="false"><node name="x"><Image/></node></node>
                         <node name="x"><Label/></node>
                         <node name="b"><Image/></node>
                       </node>)");
  Node& deep = top.child(0).child(0);
  EXPECT_EQ(FindChild(top, "top"), &top);
  // Depth first reaches the x under a before top's own child x, and the inactive a does not stop
  // it.
  EXPECT_EQ(FindChild(top, "x"), &deep);
  // The name is compared whole: a slash makes no path here, unlike in FindChildComponentByPath.
  EXPECT_EQ(FindChild(root(), "a/x"), nullptr);
  // The search settles on the first x, which holds an Image, and does not go on to the second one
  // with the Label.
  EXPECT_EQ(FindChildComponent<Label>(top, "x"), nullptr);
  // With no node of that name the first Image in an active branch is returned: that of b, as a is
  // inactive.
  EXPECT_EQ(FindChildComponent<Image>(top, "missing"), top.child(2).Get<Image>());
  EXPECT_EQ(FindChildComponentByPath<Image>(top, "a/x"), deep.Get<Image>());
  EXPECT_EQ(FindSceneComponent<Image>("x"), deep.Get<Image>());
  EXPECT_EQ(GetChildAtIndex(top, 3), nullptr);
}

TEST_F(SceneObjects, AreAddedCopiedAndDestroyed) {
  Node& parent = Build(R"(<node size="200" pivot="bottomLeft" rotation="30"/>)");
  parent.layer = 5;
  const Ref<Node> child = AddChild<Image>(&parent, 10, 20, 30, 40).node();
  // The new node takes its name from the component type and its layer from the parent.
  EXPECT_EQ(child->name, "Image");
  EXPECT_EQ(child->layer, 5);
  EXPECT_EQ(child->localPosition(), (Vec2{10, 20}));

  Node& copy = root().AddChild();
  CopyTransform(*child, copy);
  EXPECT_EQ(copy.size(), (Vec2{30, 40}));
  // The child was given no turn of its own. The 30 degrees are its parent's and must be carried
  // over, since the copy hangs under another node.
  EXPECT_EQ(copy.rotation, 30);

  DestroyObject(child);
  // The child leaves its parent at once, but the reference turns empty only after the frame.
  EXPECT_EQ(parent.childCount(), 0);
  driver.Frames();
  EXPECT_FALSE(child);
  DestroyObject(child);
}

TEST_F(SceneObjects, OneModalBlockerCoversTheCanvas) {
  Node& canvas = CheckRootCanvasAndEventSystem();
  EXPECT_EQ(&CheckRootCanvasAndEventSystem(), &canvas);
  EXPECT_EQ(WorldToCanvasPosition(canvas, {320, 0}), (Vec2{640, 0}));

  int clicks = 0;
  Image& blocker = AddModalBlocker(&canvas, [&] { ++clicks; }, 0.5f);
  // A second request returns the blocker already there and keeps its first handler: the tap below
  // still counts although null was passed here.
  EXPECT_EQ(&AddModalBlocker(&canvas, nullptr, 1), &blocker);
  // A point just inside the corner shows that the blocker reaches the canvas's edges.
  driver.TapAt({-319, 567});
  EXPECT_EQ(clicks, 1);
}

TEST_F(SceneObjects, TouchingTheFrameOverlapsButIsNotInside) {
  const Node& viewport = Build(R"(<node size="102"/>)");
  // The viewport reaches 51 from its centre, and the results fit a frame drawn in by 1, to 50.
  // Size 100 ends at 50 and touches it, so it overlaps but is not inside. Size 10 at 55 starts at
  // 50 and still overlaps; at 56 it starts at 51 and does not.
  const struct {
    float x;
    float size;
    bool overlaps;
    bool inside;
  } cases[] = {{0, 98, true, true},
               {0, 100, true, false},
               {55, 10, true, false},
               {56, 10, false, false},
               {-56, 10, false, false}};
  for (const auto& [x, size, overlaps, inside] : cases) {
    const Node& element = Build(fmt::format(R"(<node pos="{} 0" size="{}"/>)", x, size));
    EXPECT_EQ(CheckScreenOverlap(element, &viewport, false), overlaps) << x << ", " << size;
    EXPECT_EQ(CheckScreenOverlap(element, &viewport, true), inside) << x << ", " << size;
    // Without a viewport there is nothing to be outside of, so the answer is true.
    EXPECT_TRUE(CheckScreenOverlap(element, nullptr, true));
  }
}

TEST_F(SceneObjects, BoundsEncloseTheActiveGraphics) {
  Node& group = Build(R"(<node pos="5 5">
                           <node pos="100 0" size="20"><Image/></node>
                           <node pos="200 50" size="20"><Image/></node>
                           <node size="900" active="false"><Image/></node>
                         </node>)");
  // The group's offset of 5 moves the images to (105, 5) and (205, 55); half their size of 20 on
  // either side gives 95 to 215 and -5 to 65. The inactive node of size 900 must not count.
  EXPECT_EQ(GetTransformWorldBounds(group), (Rect{{95, -5}, {215, 65}}));
  // With no graphics the bounds shrink to the node's own position.
  EXPECT_EQ(GetTransformWorldBounds(group.AddChild()), (Rect{{5, 5}, {5, 5}}));
}

}  // namespace
}  // namespace game
