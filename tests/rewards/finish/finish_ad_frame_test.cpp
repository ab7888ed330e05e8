#include "rewards/finish/finish_ad_frame.h"

#include <gtest/gtest.h>

#include "config/online_conf.h"
#include "framework/json/json_codecs.h"

namespace game {
namespace {

TEST(FinishAdFrameTest, ScalesTheFrameToTheDeviceAndCentresIt) {
  FlowWindow frame;
  frame.x = 4;
  frame.y = 360;
  frame.width = 600;
  frame.height = 333;
  // 1080 pixels over 640 units: 600 units are 1012 pixels, and (1080 - 1012) / 2 = 34 is left on each side.
  frame.imgX = 16;
  frame.imgY = 36;
  frame.imgWidth = 568;
  frame.imgHeight = 322;
  frame.ctaX = 425;
  frame.fontSize = 10;
  const NativeAdLayout layout = FinishAdFrame(frame, 1080, 1920, 640, true);
  EXPECT_FLOAT_EQ(layout.x, 4 + 34);
  EXPECT_FLOAT_EQ(layout.y, 1920 - 607);  // 360 * 1.6875 = 607.5, cut down
  EXPECT_FLOAT_EQ(layout.width, 1012);
  EXPECT_FLOAT_EQ(layout.height, 561);  // 333 * 1.6875 = 561.9, cut down
  // The parts inside are scaled but not cut down.
  EXPECT_EQ(layout.image, (NativeAdRect{27, 60.75f, 958.5f, 543.375f}));
  EXPECT_FLOAT_EQ(layout.cta.x, 717.1875f);
  EXPECT_EQ(layout.backgroundColor, "#00000000");
  EXPECT_EQ(layout.ctaTextColor, "#630707");
  EXPECT_FLOAT_EQ(layout.textSize, 10);
  EXPECT_EQ(FinishAdFrame(frame, 1080, 1920, 640, false).backgroundColor, "clearColor");
}

}  // namespace
}  // namespace game
