/*
 * Checks the life of components, the tree of nodes and copying. Recorder writes each callback into
 * a trail that the fixture owns, so order is compared as one string, and taking the trail empties
 * it for the next step. A Recorder can also react to a callback, which is how tests throw or
 * change the tree in the middle of a frame. Holder describes its fields to Instantiate, which uses
 * them to carry values over and redirect references.
 */
#include "engine/scene/fields.h"
#include "engine/scene/instantiate.h"
#include "support/engine_test.h"

namespace engine {
namespace {

struct Recorder : Component {
  void Note(const char* what) {
    // Noted before the reaction runs, so a callback that throws still appears in the trail.
    if (trail) *trail += fmt::format("{}.{} ", node().name, what);
    if (react) react(what);
  }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override { Note("update"); }
  void OnLateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
  void OnQuit() override { Note("quit"); }

  std::string* trail = nullptr;
  std::function<void(std::string_view)> react;
};

struct Holder : Component {
  // Records whether references were already filled in when the component was created. The flag is
  // not described below, so a copy holds its own finding and not the original's.
  void OnCreate() override { sawPartAtCreation = static_cast<bool>(inner); }
  void Describe(Fields& fields) override {
    fields.Value("count", count);
    fields.Value("inner", inner);
    fields.Value("nodes", nodes);
  }

  int count = 0;
  Ref<Recorder> inner;
  std::vector<Ref<Node>> nodes;
  bool sawPartAtCreation = false;
};

class SceneTest : public test::EngineTest {
 protected:
  // trail_ is destroyed before the base class, and recorders write to it up to their last
  // callback, so the engine has to stop here.
  ~SceneTest() override { StopEngine(); }

  // Inactive, so that the recorder is set up before it hears anything.
  Recorder& Add(Node& parent, const char* name) {
    Node& node = parent.AddChild(name);
    node.SetActive(false);
    Recorder& recorder = node.Add<Recorder>();
    recorder.trail = &trail_;
    return recorder;
  }
  std::string TakeTrail() { return std::exchange(trail_, ""); }

 private:
  std::string trail_;
};

TEST_F(SceneTest, RunsAComponentsLifeInOrder) {
  Node& a = Add(root(), "a").node();
  const Ref<Node> b = Add(a, "b").node();
  Add(a, "neverActive");
  // b is now active itself, but its parent is not, so nothing may be heard from it yet.
  b->SetActive(true);
  driver.Frames();
  EXPECT_EQ(TakeTrail(), "");

  a.SetActive(true);
  EXPECT_EQ(TakeTrail(), "a.create a.enable b.create b.enable ");
  driver.Frames();
  // Each stage runs over the whole tree before the next one begins, parents before children.
  EXPECT_EQ(TakeTrail(), "a.start b.start a.update b.update a.late b.late ");

  a.SetActive(false);
  EXPECT_TRUE(b->activeSelf() && !b->activeInHierarchy());
  a.SetActive(true);
  // Disables the component, not its node. It still hears pause, resume and quit, but no updates.
  // Being enabled again just before brought neither a second create nor a second start.
  b->Require<Recorder>().SetEnabled(false);
  engine().SetPaused(true);
  engine().SetPaused(false);
  engine().Quit();
  EXPECT_EQ(
      TakeTrail(),
      "a.disable b.disable a.enable b.enable b.disable a.pause b.pause a.resume b.resume a.quit b.quit ");

  // Destruction waits for the end of the frame: b can still be reached here, and a gets one more
  // update. b, already disabled, hears only its destroy. The node that was never active does not
  // appear at all.
  a.Destroy();
  EXPECT_TRUE(b);
  driver.Frames();
  EXPECT_EQ(TakeTrail(), "a.update a.late a.disable a.destroy b.destroy ");
  EXPECT_FALSE(b);
  EXPECT_THROW(b->SetActive(true), std::logic_error);
}

TEST_F(SceneTest, CallbacksMayFailOrRearrangeTheTree) {
  Recorder& failing = Add(root(), "failing");
  failing.react = [](std::string_view what) {
    if (what == "update") throw std::runtime_error("broken");
  };
  Recorder& lender = Add(root(), "lender");
  const Ref<Node> borrowed = Add(lender.node(), "borrowed").node();
  // While lender is being destroyed, it moves its child out to the root and destroys another node,
  // so the sweep meets a tree that changes under it.
  lender.react = [&](std::string_view what) {
    if (what != "destroy") return;
    borrowed->SetParent(root());
    failing.node().Destroy();
  };
  for (Node* node : root().Subtree()) node->SetActive(true);
  driver.Frames();
  EXPECT_EQ(TakeFailures(), 1);
  EXPECT_THAT(TakeTrail(), testing::HasSubstr("failing.update lender.update"));

  lender.node().Destroy();
  engine().scene().Sweep();
  // One sweep also takes in the node that was destroyed during it. The borrowed node had left in
  // time and keeps running.
  EXPECT_EQ(TakeTrail(), "lender.disable lender.destroy failing.disable failing.destroy ");
  EXPECT_TRUE(borrowed->Require<Recorder>().running());
}

TEST_F(SceneTest, PlacesRectanglesAndKeepsThemWhenReparented) {
  Build(R"(<node name="a" pos="100 0" size="200 100" scale="2">
             <node name="corner" anchor="topLeft" pivot="topLeft" pos="10 -10" size="20"/>
             <node name="band" inset="10 20 30 40"/>
           </node>)");
  Node& b = Build(R"(<node name="b" pos="-50 30" size="50" scale="0.5"/>)");
  // At scale 2, a spans x -100 to 300 and y -100 to 100. The corner starts at (-100, 100) + 2 *
  // (10, -10) = (-80, 80) and is 2 * 20 = 40 wide and high.
  EXPECT_EQ(root().Find("a/corner")->worldBounds(), (Rect{{-80, 40}, {-40, 80}}));
  EXPECT_EQ(b.Find("../a/nothing"), nullptr);

  Node& band = Find("band");
  // The insets are left, top, right and bottom, doubled by the scale: -100 + 20, 100 - 40, 300 -
  // 60 and -100 + 80.
  const Rect before{{-80, -20}, {240, 60}};
  EXPECT_EQ(band.worldBounds(), before);
  band.SetParent(b, Keep::World);
  EXPECT_EQ(band.worldBounds(), before);
  EXPECT_EQ(band.path(), "b/band");
  // band is now a child of b, so this would close a loop.
  EXPECT_THROW(b.SetParent(band), std::logic_error);

  Find("corner").SetParent(b);
  Find("corner").SetAsFirstSibling();
  // Moved without Keep::World, the corner keeps its offsets and is placed anew. b's top left is
  // (-62.5, 42.5), and half of (10, -10) is added to it.
  EXPECT_EQ(b.child(0).worldPosition(), (Vec2{-57.5f, 37.5f}));
}

TEST_F(SceneTest, ACopyPointsAtItsOwnPartsButKeepsOutsideReferences) {
  Node& outside = root().AddChild("outside");
  Holder& holder = root().AddChild("source").Add<Holder>();
  holder.count = 3;
  holder.inner = holder.node().AddChild("part").Add<Recorder>();
  holder.nodes = {outside, holder.inner->node()};

  // outside is both the new parent and one of the references. It lies outside the copied tree, so
  // the copy refers to the same node, while the part is replaced by the copy's own.
  const Holder& copy = Instantiate(holder, outside);
  Node& part = copy.node().child(0);
  EXPECT_EQ(copy.count, 3);
  EXPECT_EQ(copy.inner, part.Get<Recorder>());
  EXPECT_THAT(copy.nodes, testing::ElementsAre(&outside, &part));
  EXPECT_TRUE(copy.sawPartAtCreation);
}

}  // namespace
}  // namespace engine
