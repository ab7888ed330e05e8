/*
 * Loads layouts from markup and checks both what they build and how they fail. The fixture writes
 * shared styles and layouts into a temporary folder and mounts it, so that includes resolve by
 * name. Constructing a Layout already reports faults in the markup, and Instantiate then makes
 * independent copies under a parent. TestPanel stands for a screen's own component: its Describe
 * ties markup attributes, a child part and an action to its members.
 */
#include "engine/layout/layout.h"

#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "support/engine_test.h"

namespace engine {
namespace {

struct TestPanel : Component {
  void OnClose() { ++closes; }
  void Describe(Fields& fields) override {
    // The part is looked up by name among the nodes and must carry a Label. The fault cases cover
    // both a missing node and a node without one.
    fields.Part("title", title);
    fields.Value("next", next);
    fields.Action("OnClose", this, &TestPanel::OnClose);
  }

  Ref<Label> title;
  LayoutPtr next;
  int closes = 0;
};
REGISTER_COMPONENT(TestPanel);

class LayoutTest : public test::EngineTest {
 protected:
  LayoutTest() {
    // "loud" builds on "big": it takes the red colour from there and replaces the size 40 with its
    // own 50.
    files.Write("Assets/Res/UI/styles.ui", R"(<styles>
      <values red="#FF0000"/>
      <style name="big" fontSize="40" color="{red}"/>
      <style name="loud" style="big" bold="true" fontSize="50"/>
    </styles>)");
    // The param element declares what an include may pass in, with defaults. {text} is such a
    // parameter and {0} is not, so {0} must survive as written for later formatting.
    files.Write("Assets/Res/UI/Piece.ui", R"(<node size="100" pos="5">
      <param text="默认" onClick=""/>
      <Graphic/><Button onClick="{onClick}"/>
      <node name="title"><Label style="loud" text="{text}{0}" bold="false"/></node>
    </node>)");
    files.Write("Assets/Res/UI/Loop.ui", R"(<include layout="Loop"/>)");
    files.Write("Assets/Res/UI/Circle.ui", R"(<node><TestPanel title="" next="UI/Circle"/></node>)");
    files.Write("Assets/Res/UI/Broken.ui", "<node>\n\n\n<Nothing/></node>");
    engine().resources().Mount(std::make_shared<FolderSource>(files.path()));
  }

  test::TempFolder files;
};

TEST_F(LayoutTest, IncludesStylesPartsAndActionsReachEachCopy) {
  // The include overrides the position of Piece, supplies its parameters and adds a child of its
  // own. The root node takes its name from the file, "Gift".
  const Layout layout("Assets/Res/UI/Gift.ui", R"(<node>
    <TestPanel/>
    <include layout="Piece" name="closeBtn" pos="0 200" text="关闭" onClick="OnClose"><node name="extra"/></include>
  </node>)");
  const auto& first = layout.Instantiate(root()).Require<TestPanel>();
  // Two copies of one layout lie exactly on top of each other, so the tap below lands on the later
  // one. If actions were bound once per layout and not once per copy, the wrong panel would count
  // it.
  const auto& second = layout.Instantiate(root()).Require<TestPanel>();

  EXPECT_EQ(second.title->node().path(), "Gift/closeBtn/title");
  EXPECT_EQ(second.title->text(), "关闭{0}");
  EXPECT_EQ(second.title->style.fontSize, 50);
  // An attribute on the element itself wins over its style, which asks for bold.
  EXPECT_FALSE(second.title->style.bold);
  EXPECT_EQ(second.title->color, Color::Hex(0xFF0000));
  EXPECT_TRUE(second.node().Find("closeBtn/extra"));

  driver.TapAt({0, 200});
  EXPECT_EQ(first.closes, 0);
  EXPECT_EQ(second.closes, 1);
}

TEST_F(LayoutTest, AFaultNamesItsFileAndLine) {
  // Each fragment is put on the second line of bad.ui, hence the 2. A fault inside an included
  // file names that file and its own line instead.
  const std::pair<const char*, const char*> cases[] = {
      {"<node></nod>", "bad.ui:2: Start-end tags mismatch"},
      {"<Nothing/>", "bad.ui:2: unknown component <Nothing>"},
      {"<thing/>", "bad.ui:2: unknown element <thing>"},
      {R"(<node colour="red"/>)", "bad.ui:2: unknown attribute \"colour\""},
      {R"(<Label size="3"/>)", "bad.ui:2: unknown attribute \"size\""},
      {R"(<node pos="1 x"/>)", "bad.ui:2: \"x\" is not a number"},
      {R"(<Label align="middle"/>)", "bad.ui:2: \"middle\" is not one of topLeft"},
      {R"(<Label style="tiny"/>)", "bad.ui:2: unknown style \"tiny\""},
      {"<TestPanel/>", "bad.ui:2: the part \"title\" is missing"},
      {R"(<TestPanel/><node name="title"/>)", "bad.ui:2: title has no Label"},
      {R"(<Button onClick="OnOpen"/>)", "bad.ui:2: no component offers the action \"OnOpen\""},
      {R"(<Image sprite="Textures/none"/>)", "bad.ui:2: Assets/Res/Textures/none.png is missing"},
      {R"(<Animator figure="UI/Home/Heroes/hero_1" clip="fly"/>)", "bad.ui:2: \"fly\" is not a clip"},
      {R"(<include layout="None"/>)", "bad.ui:2: Assets/Res/UI/None.ui is missing"},
      {R"(<include layout="Broken"/>)", "Assets/Res/UI/Broken.ui:4: unknown component"},
      {R"(<include layout="Loop"/>)", "Assets/Res/UI/Loop.ui:1: layouts include each other"},
      {R"(<TestPanel title="" next="UI/Circle"/>)",
       "Assets/Res/UI/Circle.ui:1: Assets/Res/UI/Circle.ui needs itself"},
  };
  for (const auto& [inner, expected] : cases) {
    // Nothing is instantiated here. Only the start of the message is compared, so its ending, such
    // as a list of allowed values, may change freely.
    EXPECT_THAT([&] { Layout("bad.ui", fmt::format("<node>\n{}\n</node>", inner)); },
                testing::ThrowsMessage<LayoutError>(testing::StartsWith(expected)));
  }
}

}  // namespace
}  // namespace engine
