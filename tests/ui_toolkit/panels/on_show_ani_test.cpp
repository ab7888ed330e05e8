/*
 * Plays a window's opening and closing animations and samples scales and positions at chosen
 * moments of simulated time. The returned tasks are checked apart from the movement, since a task
 * may finish while its objects are still moving.
 */
#include "ui_toolkit/panels/on_show_ani.h"

#include "support/engine_test.h"

namespace game {
namespace {

class OnShowAniTest : public test::EngineTest {
 protected:
  // Both a and b take part in opening, but b alone in closing.
  Node& window = Build(R"(<node inset="0">
    <OnShowAni listOpenAniContent="a, b" listCloseAniContent="b"/><OnShowSlideAni/>
    <node name="a" pos="0 50"/><node name="b"/><node name="target" pos="200 400"/>
  </node>)");
  OnShowAni& animation = window.Require<OnShowAni>();
};

TEST_F(OnShowAniTest, StaggersItsObjectsAndEndsBeforeTheLastHas) {
  const Task<> opening = animation.PlayOnShowAnimation();
  driver.Wait(0.08);
  EXPECT_GT(Find("a").scale.x, 0.5f);
  EXPECT_EQ(Find("b").scale.x, 0);
  EXPECT_TRUE(opening.pending());
  // At 0.16 s the task is done although b is still growing; it passes its full size later.
  driver.Wait(0.08);
  EXPECT_TRUE(opening.done());
  driver.Wait(0.15);
  EXPECT_GT(Find("b").scale.x, 1) << "it overshoots";
  driver.Wait(0.2);

  const Task<> closing = animation.PlayOnCloseAnimation();
  driver.Wait(0.15);
  EXPECT_TRUE(closing.done());
  EXPECT_NEAR(Find("b").scale.x, 0.16f, 0.01f);
  // Not being in the closing list, a keeps its scale.
  EXPECT_EQ(Find("a").scale.x, 1);
}

TEST_F(OnShowAniTest, FliesOutOfATargetAndIntoIt) {
  const Task<> opening = animation.PlayOnShowAnimation(Find("target"));
  driver.Wait(0.38);
  // The flight ends at the origin, not at the 0 50 that the markup gives a.
  EXPECT_EQ(Find("a").worldPosition(), Vec2{});
  EXPECT_EQ(Find("b").worldPosition(), (Vec2{200, 400})) << "one at a time";
  driver.Wait(0.4);
  EXPECT_TRUE(opening.done());

  const Task<> closing = animation.PlayOnCloseAnimation(Find("target"));
  driver.Wait(0.25);
  EXPECT_TRUE(closing.done());
  EXPECT_EQ(Find("b").worldPosition(), (Vec2{200, 400}));
}

TEST_F(OnShowAniTest, SlidesInFromHalfAScreenAndOutByAWholeOne) {
  auto& slide = window.Require<OnShowSlideAni>();
  slide.PlayOnShowAnimation();
  // The offset is applied within the call, before a frame has run.
  EXPECT_EQ(window.localPosition().x, 320);
  driver.Wait(0.2);
  EXPECT_EQ(window.localPosition().x, 0);
  const Task<> closing = slide.PlayOnCloseAnimation();
  driver.Wait(0.2);
  EXPECT_TRUE(closing.done());
  EXPECT_EQ(window.localPosition().x, 640);
}

}  // namespace
}  // namespace game
