/*
 * Checks how pixel sizes and insets turn into logical metrics, and how cameras, canvases and
 * decorations follow them. LogicScreen is static and keeps its last result, so the order of
 * screens and reads within a test matters. Components are given frames to react after a change of
 * screen.
 */
#include "ui_toolkit/screen/logic_screen.h"

#include "framework/common.h"
#include "support/engine_test.h"

namespace game {
namespace {

class ScreenFitting : public test::EngineTest {
 protected:
  // Changes the engine's screen without telling LogicScreen, which has to notice on its next read.
  static void SetScreen(int width, int height, int topInset = 0, int bottomInset = 0) {
    Screen& screen = engine().screen();
    screen.width = width;
    screen.height = height;
    screen.topInset = topInset;
    screen.bottomInset = bottomInset;
  }
  static std::array<int, 4> Metrics() {
    return {LogicScreen::width(), LogicScreen::height(), LogicScreen::notch(), LogicScreen::FixHeight()};
  }
};

TEST_F(ScreenFitting, KeepsTheDesignWithinEveryScreen) {
  // At 1080 by 2340 the width stays 640, the height is 2340 * 640 / 1080 = 1387 and the larger
  // inset of 80 becomes 47. At 1080 by 1920 the same inset leaves 1840 pixels for the 1136 design
  // units, so the width grows to 1080 * 1136 / 1840 = 667. The last two rows leave no usable
  // height and keep the metrics of the row before them, so they must stay behind it.
  const struct {
    std::array<int, 4> pixels;
    std::array<int, 4> metrics;
  } cases[] = {
      {{640, 1136}, {640, 1136, 0, 0}},
      {{1080, 1920}, {640, 1138, 0, 1}},
      {{1536, 2048}, {852, 1136, 0, 0}},
      {{1080, 2340, 80}, {640, 1387, 47, 171}},
      {{1080, 2340, 20, 80}, {640, 1387, 47, 171}},
      {{1080, 1920, 80}, {667, 1185, 49, 0}},
      {{0, 0}, {667, 1185, 49, 0}},
      {{100, 80, 80}, {667, 1185, 49, 0}},
  };
  for (const auto& [pixels, metrics] : cases) {
    std::apply(SetScreen, pixels);
    EXPECT_EQ(Metrics(), metrics) << pixels[0] << " by " << pixels[1];
  }
}

TEST_F(ScreenFitting, RecomputesOnlyAfterAChangeOrARefresh) {
  // Settles the metrics first, so that the version read next is not raised by a pending change.
  Metrics();
  const int ver = LogicScreen::ver();
  Metrics();
  EXPECT_EQ(LogicScreen::ver(), ver);
  LogicScreen::Refresh();
  Metrics();
  EXPECT_EQ(LogicScreen::ver(), ver + 1);
}

TEST_F(ScreenFitting, OnAndroidTheNotchSettlesOverSeveralReads) {
  LogicScreen::SetAndroid(true);
  SetScreen(1080, 2340, 80);
  // Reading has an effect here: the steps of -27, 13, -6, 3, -2 and 1 shrink until the value rests
  // at 83. An additional read would shift the sequence.
  for (int notch : {101, 74, 87, 81, 84, 82, 83, 83, 83}) EXPECT_EQ(LogicScreen::notch(), notch);
}

TEST_F(ScreenFitting, TheCanvasAndTheMaskShareTheScreenAtTheNotch) {
  Build(R"(<node inset="0"><AdjustCamera/><AdjustNotch/>
             <node name="canvas"><AdjustCanvas/></node>
             <node name="overlay"><AdjustCanvas worldSpace="false"/></node>
             <node name="mask" anchor="top" pivot="top" spanX="0"><Image/></node>
           </node>)");
  EXPECT_EQ(Find("canvas").size(), (Vec2{640, 1136}));
  driver.Frames(2);
  EXPECT_FALSE(Find("mask").activeSelf());

  SetScreen(1080, 2340, 80);
  driver.Frames(2);
  EXPECT_EQ(engine().screen().viewHeight, 1387);
  // The screen spans -693.5 to 693.5. The canvas gives up the top 47 units to the notch and ends
  // at 646.5, where the mask begins; the overlay keeps the full height.
  EXPECT_EQ(Find("canvas").worldBounds(), (Rect{{-320, -693.5}, {320, 646.5}}));
  EXPECT_EQ(Find("overlay").size(), (Vec2{640, 1387}));
  EXPECT_TRUE(Find("mask").activeSelf());
  EXPECT_NEAR(Find("mask").worldBounds().min.y, 646.5, 0.01);
}

TEST_F(ScreenFitting, DecorationsAreLiftedClampedAndScaled) {
  SetScreen(1080, 2340, 80);
  Build(R"(<node pos="100 0">
             <node name="hair"><HairPosFixer/></node>
             <node name="once"><PositionAlgin minX="-50" maxX="50" minY="10" maxY="20"/></node>
             <node name="always"><PositionAlgin maxX="50" alignUpdate="true"/></node>
             <node name="bg" size="320"><ScaleBG/></node>
             <node name="right" size="640"><ScaleBG/></node>
             <node name="empty"><ScaleBG/></node>
           </node>)");
  driver.Frames(3);
  EXPECT_EQ(Find("hair").anchoredPosition.y, 37);
  // The parent puts the node at 100, 0, which is clamped to 50, 10.
  EXPECT_EQ(Find("once").worldPosition(), (Vec2{50, 10}));
  EXPECT_EQ(Find("bg").scale, (Vec2{2, 2}));
  EXPECT_EQ(Find("empty").scale, (Vec2{1, 1}));

  // An anchored x of 0 means 100 in the world again, and the node without alignUpdate is not
  // clamped a second time.
  Find("once").anchoredPosition.x = Find("always").anchoredPosition.x = 0;
  SetScreen(1536, 2048);
  driver.Frames();
  EXPECT_EQ(Find("once").worldPosition().x, 100);
  EXPECT_EQ(Find("always").worldPosition().x, 50);
  EXPECT_EQ(Find("bg").scale.x, 2) << "it scales once";
  // A 640 wide node filled the first screen at scale 1, which does not use up its single scaling,
  // so it still adapts to the width of 852.
  EXPECT_FLOAT_EQ(Find("right").scale.x, 852.f / 640) << "it had not scaled yet";
}

}  // namespace
}  // namespace game
