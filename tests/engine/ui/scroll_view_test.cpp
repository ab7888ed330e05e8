/*
 * Drives a scroll view with presses, flicks and the wheel, and reads the content's position after
 * the frames that follow. Make has to come before the other helpers that use the view, since it
 * sets it. The content overhangs the view by 1400 - 400 = 1000, so at rest y runs from 0 at the
 * top to 1000, and x from 0 to -1000.
 */
#include "engine/ui/scroll_view.h"

#include "engine/ui/button.h"
#include "support/engine_test.h"

namespace engine {
namespace {

// A view of 400 by 400 on content of 1400 by 1400, which is one big button.
class ScrollViewTest : public test::EngineTest {
 protected:
  ScrollView& Make(const std::string& attributes = "") {
    Node& node = Build(fmt::format(R"(
      <node size="400" clip="true"><ScrollView {}/>
        <node name="content" anchor="topLeft" pivot="topLeft" size="1400"><Graphic/><Button/></node>
      </node>)",
                                   attributes));
    view = node.Require<ScrollView>();
    driver.Frames();
    return *view;
  }

  Vec2& position() const { return view->content->anchoredPosition; }
  // Leaves the finger down, so a test can hold it or move on; LetGo ends the press where the
  // finger is.
  void Pull(Vec2 distance) {
    input().Press({});
    input().Move(distance);
    driver.Frames();
  }
  void LetGo() { input().Release(input().position()); }
  static Input& input() { return Input::Instance(); }

  Ref<ScrollView> view;
};

TEST_F(ScrollViewTest, FollowsTheFingerAlongItsAxesOnly) {
  // At half scale, 80 of the finger moves the content by 160. Once the horizontal axis is on, x
  // takes the whole -60 since the press, not just the last step, which gives -120.
  Make("inertia='false'").node().SetScale(0.5);
  Pull({-60, 80});
  EXPECT_EQ(position(), (Vec2{0, 160}));
  view->horizontal = true;
  input().Move({-60, 90});
  driver.Frames();
  LetGo();
  driver.Wait(1);
  EXPECT_EQ(position(), (Vec2{-120, 180}));
}

TEST_F(ScrollViewTest, CoastsAfterAFlickUntilItRestsOrIsTouched) {
  Make();
  driver.Drag({0, -100}, {0, 100}, 0.4);
  driver.Wait(4);
  // The drag covers 200 in 0.4 seconds and so leaves at 500 a second. A speed that falls to 0.135
  // of itself in a second adds about 500 / 2 = 250, so the content rests near 450.
  EXPECT_NEAR(position().y, 200 + 500 / -std::log(0.135), 20);
  EXPECT_EQ(view->velocity, Vec2{});

  driver.Drag({0, 100}, {0, -100}, 0.4);
  const float caught = position().y;
  input().Press({});
  driver.Wait(1);
  EXPECT_EQ(position().y, caught);
}

TEST_F(ScrollViewTest, AnElasticEndResistsAndSpringsBack) {
  Make();
  Pull({0, -300});
  EXPECT_THAT(position().y, testing::AllOf(testing::Lt(-50), testing::Gt(-150)));
  driver.Wait(1);
  LetGo();
  driver.Frames(2);

  const float caught = position().y;
  Pull({0, -11});
  EXPECT_NEAR(position().y, caught - 4, 3) << "catching it on its way back does not jolt it";
  LetGo();
  driver.Wait(1);
  EXPECT_NEAR(position().y, 0, 0.01);

  driver.Drag({0, -150}, {0, 450}, 0.1);
  driver.Wait(2);
  EXPECT_NEAR(position().y, 1000, 0.01);
}

TEST_F(ScrollViewTest, AClampedEndStopsItDead) {
  Make("movement='clamped'");
  Pull({0, -300});
  EXPECT_EQ(position().y, 0);
  LetGo();
  // The drag itself gives 600 and leaves at 6000 a second, so coasting covers the other 400 well
  // within the 0.3 seconds.
  driver.Drag({0, -150}, {0, 450}, 0.1);
  driver.Wait(0.3);
  EXPECT_EQ(position().y, 1000);
  EXPECT_EQ(view->velocity, Vec2{});
}

TEST_F(ScrollViewTest, TheWheelStepsWithinTheEnds) {
  Make();
  const auto wheel = [&](float notches) {
    input().Wheel({}, notches);
    driver.Frames();
    return position();
  };
  EXPECT_EQ(wheel(1), Vec2{});
  EXPECT_EQ(wheel(-2), (Vec2{0, 180}));
  // Two notches made 180, so one is 90; fifty would make 4500 and are held at 1000.
  EXPECT_EQ(wheel(-50), (Vec2{0, 1000}));
  std::swap(view->horizontal, view->vertical);
  EXPECT_EQ(wheel(-1), (Vec2{-90, 1000}));
}

TEST_F(ScrollViewTest, ADragCancelsTheClickButATrembleDoesNot) {
  int clicks = 0;
  Make().content->Require<Button>().onClick.Add(&root(), [&] { ++clicks; });
  // A move of 6 still clicks and one of 30 drags, so the threshold lies between them.
  driver.Drag({}, {0, 6});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(position(), Vec2{});
  driver.Drag({}, {0, 30});
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViewTest, ReportsAndTakesANormalizedPosition) {
  std::vector<Vec2> reports;
  Make().onValueChanged.Add(&root(), [&](Vec2 value) { reports.push_back(value); });
  EXPECT_EQ(view->normalizedPosition(), (Vec2{0, 1}));
  // The first argument is the axis. The y value counts down from 1 at the top, so 0.25 means 0.75
  // * 1000 = 750. Both changes fall before the next frame and make one report.
  view->SetNormalizedPosition(0, 0.5);
  view->SetNormalizedPosition(1, 0.25);
  driver.Frames(3);
  EXPECT_EQ(position(), (Vec2{-500, 750}));
  EXPECT_THAT(reports, testing::ElementsAre(Vec2{0.5, 0.25}));

  view->content->sizeDelta = {400, 100};
  view->SetNormalizedPosition(1, 0);
  EXPECT_EQ(position().y, 0) << "short content rests by its pivot";
}

TEST_F(ScrollViewTest, GoesToAnEndOfContentThatWasFilledInThisFrame) {
  auto& list = Build(R"(
    <node size="400"><ScrollView/>
      <node name="content" anchor="top" pivot="top"><ColumnLayout fitHeight="true"/><node size="900"/></node>
    </node>)")
                   .Require<ScrollView>();
  // The content gets its height when the layout runs, so the wanted end has to be kept until then:
  // 900 - 400 = 500.
  list.SetNormalizedPosition(1, 0);
  driver.Frames();
  EXPECT_EQ(list.content->anchoredPosition.y, 500);
}

}  // namespace
}  // namespace engine
