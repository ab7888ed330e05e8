#include "home/scenery/random_cloud_move.h"

#include <algorithm>

#include "engine/ui/image.h"
#include "home/home_fixture.h"

namespace game::test {
namespace {

using HomeClouds = HomeTest;

// With two clouds at most and five seconds between tries, over two minutes of play.
TEST_F(HomeClouds, AFewCloudsDriftRightAndComeRoundOnlyOnceWhollyPastTheEdge) {
  const RandomCloudMove& clouds = Find("clouds").Require<RandomCloudMove>();
  ASSERT_FALSE(clouds.cloudsUsed().empty()) << "the first cloud is in view from the start";
  const float width = Find("clouds").size().x;
  // Made with the sky, so that the scene does not grow the first time two drift at once.
  const auto made = [&] { return clouds.cloudsUsed().size() + clouds.cloudsPool().size(); };
  EXPECT_EQ(made(), 2u);
  std::map<const Node*, float> lastX;
  int recycled = 0;
  size_t most = 0;
  for (int step = 0; step < 240; ++step) {
    driver.Wait(0.5);
    most = std::max(most, clouds.cloudsUsed().size());
    for (const RandomCloudMove::Cloud& cloud : clouds.cloudsUsed()) {
      const Node& shape = cloud.imgCloud->node();
      const auto seen = lastX.find(&shape);
      if (seen != lastX.end() && shape.anchoredPosition.x < seen->second) ++recycled;  // Came round again.
      EXPECT_GT(shape.anchoredPosition.y - shape.size().y / 2, 259) << "within its heights";
      lastX[&shape] = shape.anchoredPosition.x;
    }
    EXPECT_EQ(made(), 2u);
    for (const RandomCloudMove::Cloud& idle : clouds.cloudsPool()) {
      const Node& shape = idle.imgCloud->node();
      EXPECT_FALSE(shape.activeSelf()) << "a waiting cloud is hidden";
      if (const auto seen = lastX.find(&shape); seen != lastX.end())
        EXPECT_GT(seen->second, width + shape.size().x / 2 - 12) << "it left the area whole";
    }
  }
  EXPECT_EQ(most, 2u);
  EXPECT_GT(recycled, 0);
}

}  // namespace
}  // namespace game::test
