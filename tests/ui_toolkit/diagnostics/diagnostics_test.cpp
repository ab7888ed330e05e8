/*
 * Tests three diagnostic aids in a running scene: a frame counter that removes itself, a capture
 * written to a file and decoded again, and a sample window that is opened, closed and reopened.
 */
#include "engine/io/file.h"
#include "support/window_test.h"
#include "ui_toolkit/diagnostics/sample.h"
#include "ui_toolkit/diagnostics/screen_shoter.h"
#include "ui_toolkit/diagnostics/show_fps.h"

namespace game {
namespace {

using DiagnosticsTest = test::FrameworkTest;

TEST_F(DiagnosticsTest, ShowFPSIsGoneAfterTheFirstFrame) {
  const Node& node = Build("<node><ShowFPS/></node>");
  driver.Frames();
  EXPECT_FALSE(node.Get<ShowFPS>());
}

TEST_F(DiagnosticsTest, ACaptureIsStampedAndReplacesTheLastEvenIfTheStampIsLarger) {
  Build(R"(<node inset="0"><Image color="#0000FF"/><ScreenShoter/></node>)");
  const auto capture = [&] {
    const std::string path = Await(ScreenShoter::instance()->CaptureScreenShot());
    EXPECT_EQ(path, dataFolder / "screenshot.png");
    return Bitmap::Decode(ReadFile(path).value()).value();
  };
  const Pixel blue{0, 0, 255, 255};
  const Bitmap full = capture();
  EXPECT_NE(full.at(320, 1000), blue);
  EXPECT_EQ(full.at(185, 1095), blue) << "the seal's clear corner";

  // A fresh engine with a screen of 100 by 100 is smaller than the stamp. The capture must keep
  // the screen's size and cut the stamp off, with the stamp in one corner and plain blue in the
  // opposite one.
  StartEngine();
  engine().screen().width = engine().screen().height = 100;
  Build(R"(<node inset="0"><Image color="#0000FF"/><ScreenShoter/></node>)");
  const Bitmap tiny = capture();
  EXPECT_EQ(tiny.width, 100);
  EXPECT_NE(tiny.at(0, 0), blue);
  EXPECT_EQ(tiny.at(99, 99), blue);
}

using SampleTest = test::WindowTest;

TEST_F(SampleTest, ItFadesInAndIsShownAgainRatherThanLoadedTwice) {
  const Task<> opening = Sample::Show();
  driver.Wait(0.3);
  // Held on to past the closing, so that the instance after the second Show can be compared with
  // it; closing stops the window but does not destroy it.
  const Ref<Sample> first = Sample::instance();
  // Read while the opening task is still under way; awaiting the task carries the fade to its end.
  EXPECT_LT(first->node().alpha, 1);
  Await(opening);
  EXPECT_EQ(first->node().alpha, 1);
  EXPECT_TRUE(first->node().Find("GrayBG"));
  Snap("sample_window");

  driver.Tap("btnClose");
  EXPECT_FALSE(first->running());
  Await(Sample::Show());
  EXPECT_EQ(Sample::instance(), first);
  EXPECT_TRUE(first->running());
}

}  // namespace
}  // namespace game
