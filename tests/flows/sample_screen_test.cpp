/*
 * Shows one sample screen on the engine and checks it by its pixels, its number of draw batches
 * and its response to touch. Pixel tests count colours inside a node's bounds instead of comparing
 * whole pictures.
 */
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class SampleScreen : public test::EngineTest {
 protected:
  SampleScreen() {
    Show("Fixtures/Sample");
    driver.Wait(3);
  }

  // How many pixels within a node's rectangle are close to the colour.
  static int CountNear(const Bitmap& picture, const Rect& world, Color color) {
    int count = 0;
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        const Pixel pixel = picture.at(x, y);
        const Color off = Color{pixel.r / 255.f, pixel.g / 255.f, pixel.b / 255.f} - color;
        // Turns a pixel, counted from the top left, into world units around the centre with y
        // upwards: (0, 0) becomes (-320, 568). The three channel differences together must stay
        // below 0.12, about 30 steps of 255.
        count += world.Contains({x - 320.f, 568.f - y}) &&
                 std::abs(off.r) + std::abs(off.g) + std::abs(off.b) < 0.12f;
      }
    }
    return count;
  }
};

TEST_F(SampleScreen, IsRasterisedInFewDrawCalls) {
  Snap("sample");
  const Bitmap picture = engine().Capture();
  // CountNear's conversion holds for this picture size only.
  ASSERT_EQ(picture.width, 640);
  ASSERT_EQ(picture.height, 1136);
  const Color ink = Color::Hex(0x3A2E2A);
  const Color cinnabar = Color::Hex(0xC8402F);
  EXPECT_GT(CountNear(picture, Find("startBtn").worldBounds(), cinnabar), 4000);
  EXPECT_GT(CountNear(picture, Find("story").worldBounds(), ink), 1500) << "the text";
  EXPECT_GT(CountNear(picture, Find("story").worldBounds(), cinnabar), 100) << "its coloured words";
  EXPECT_EQ(CountNear(picture, {{-280, -364}, {-20, -354}}, ink), 0) << "rows below the list are clipped";
  EXPECT_LE(engine().Paint().batches.size(), 8u);
}

TEST_F(SampleScreen, IsPlayedByTapsAndDrags) {
  int clicks = 0;
  Find("startBtn").Require<Button>().onClick.Add(&root(), [&] { ++clicks; });
  driver.Tap("开 始");
  EXPECT_EQ(clicks, 1);

  EXPECT_FALSE(driver.Sees("愚公移山"));
  // Moves the finger 350 units up, which scrolls the later story into view and the first one out.
  driver.Drag({-150, -300}, {-150, 50});
  driver.Wait(2);
  EXPECT_TRUE(driver.Sees("愚公移山"));
  EXPECT_FALSE(driver.Sees("守株待兔"));
}

}  // namespace
}  // namespace engine
