#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "framework/events/game_global.h"
#include "framework/util/common_utils.h"
#include "support/window_test.h"

namespace game {
namespace {

// A home screen of sorts: a start and a target icon under the parent where rewards fly.
class FlyRewardTest : public test::WindowTest {
 protected:
  FlyRewardTest() {
    CommonLinks::Instance().flyParent = [this] { return &home; };
    start.SetWorldPosition({-200, -300});
    // The half scale matters later: icons grow to twice their start's size, so their peak is 1.
    start.scale = {0.5f, 0.5f};
    target.SetWorldPosition({220, 480});
    Events().OnEnergyChanged.Add(&home, [this](int add) { energySteps.push_back(add); });
  }

  std::vector<Node*> Icons() const {
    std::vector<Node*> icons;
    for (Node& child : home.children()) {
      // A destroyed icon can still be among the children until the frame ends, so doomed ones are
      // left out.
      if (child.name == "PowerIcon" && !child.doomed()) icons.push_back(&child);
    }
    return icons;
  }
  bool Landing() const { return home.Find("getPower"); }
  static void ExpectAt(const Node& node, Vec2 position) {
    EXPECT_NEAR(node.worldPosition().x, position.x, 0.01f);
    EXPECT_NEAR(node.worldPosition().y, position.y, 0.01f);
  }

  Node& home = gameUI().AddChild("home");
  Node& start = home.AddChild("start");
  Node& target = home.AddChild("target");
  std::vector<int> energySteps;
};

TEST_F(FlyRewardTest, DiamondsFlyThreeToTenIconsOfTheirPicture) {
  // The number of icons is the count held between 3 and 10: 25 gives 10, 1 gives 3, and 5 stays 5.
  for (const auto& [count, icons] : {std::pair{25, 10}, {1, 3}, {5, 5}}) {
    Await(CommonUtils::FlyReward(ItemType::Diamond, count, start, target));
    EXPECT_EQ(Icons().size(), icons) << count;
    driver.Wait(2.5);
    EXPECT_TRUE(Icons().empty());
  }
  // Tips are not raised to the minimum of three.
  Await(CommonUtils::FlyReward(ItemType::Tip, 2, start, target));
  ASSERT_EQ(Icons().size(), 2u);
  EXPECT_EQ(Icons()[0]->Require<Image>().sprite,
            engine().resources().Require<Sprite>("Assets/Res/Textures/ui/icon_bulb_N.png"));
  EXPECT_TRUE(energySteps.empty());
}

TEST_F(FlyRewardTest, EachEnergyIconMovesTheBarOnAndTheLastOneLandsWithAFlash) {
  Await(CommonUtils::FlyReward(ItemType::Energy, 4, start, target));
  std::vector<Node*> icons = Icons();
  ASSERT_EQ(icons.size(), 4u);
  // The icon is destroyed during the loop; the reference notices this, where a plain pointer would
  // dangle.
  const Ref<Node> first = icons[0];
  float widest = 0;
  while (first && !first->doomed()) {
    widest = std::max(widest, first->scale.x);
    EXPECT_FALSE(Landing());
    driver.Frames();
  }
  EXPECT_NEAR(widest, 1, 0.03) << "twice the start icon half-way";
  // One icon has landed, so the bar has moved by one step.
  EXPECT_THAT(energySteps, testing::ElementsAre(1));

  ASSERT_TRUE(driver.WaitFor([&] { return Landing(); }, 1));
  // Each of the four icons adds 1, and the closing 0 comes with the flash.
  EXPECT_THAT(energySteps, testing::ElementsAre(1, 1, 1, 1, 0));
  EXPECT_TRUE(Icons().empty());
  const Node& flash = *home.Find("getPower");
  ExpectAt(flash, target.worldPosition());
  EXPECT_EQ(flash.Require<Animator>().clipName(), "getPower");
  driver.Wait(0.9);
  EXPECT_FALSE(Landing());
}

TEST_F(FlyRewardTest, PicturesFlyFromTheirOffsetsAndNothingFliesWithoutAStartOrAParent) {
  Await(CommonUtils::FlyRewardByImg("Assets/Res/Textures/ui/icon_coin.png", 30, start, target, Vec2{0, 100}));
  ASSERT_EQ(Icons().size(), 10u);
  // The offset is added to the start: -300 + 100 = -200.
  ExpectAt(*Icons()[0], {-200, -200});
  driver.Wait(2);
  EXPECT_TRUE(energySteps.empty());

  // Without a start or a parent the task still finishes, but no icon appears and no energy step is
  // raised.
  Await(CommonUtils::FlyReward(ItemType::Energy, 3, nullptr, target));
  CommonLinks::Instance().flyParent = nullptr;
  Await(CommonUtils::FlyReward(ItemType::Energy, 3, start, target));
  driver.Wait(2);
  EXPECT_TRUE(Icons().empty() && energySteps.empty());
}

TEST_F(FlyRewardTest, ASpentEnergyFollowsItsMovingTarget) {
  const Task<> flight = CommonUtils::PlayUseEnergyAnim(home, start, target);
  ASSERT_EQ(Icons().size(), 1u);
  const Ref<Node> icon = Icons()[0];
  driver.Wait(0.3);
  // The target moves in mid-flight. The icon must end at the new place, so the flight cannot fix
  // its end point at the start.
  target.SetWorldPosition({-100, 400});
  Vec2 last;
  while (flight.pending()) {
    // The position is taken before each frame, because the icon may be gone once the task has
    // finished.
    last = icon->worldPosition();
    driver.Frames();
  }
  EXPECT_NEAR(last.x, -100, 5);
  EXPECT_NEAR(last.y, 400, 5);
  driver.Frames();
  EXPECT_TRUE(Icons().empty());

  const Ref<Node> gone = home;
  // The reference outlives the node and turns empty. The call must see that and finish at once,
  // without touching the null start and target.
  home.Destroy();
  driver.Frames();
  EXPECT_FALSE(CommonUtils::PlayUseEnergyAnim(gone, nullptr, nullptr).pending()) << "its container is gone";
}

TEST_F(FlyRewardTest, AListItemStaysHiddenAndSmallForItsDelay) {
  CommonUtils::SetShowAnim(start, 0.3f);
  // Just short of the 0.3 s delay the item is still invisible at 0.6 of its size. It then grows
  // past 1 before it settles there.
  driver.Wait(0.28);
  EXPECT_EQ(start.alpha, 0);
  EXPECT_EQ(start.scale, (Vec2{0.6f, 0.6f}));
  driver.Wait(0.2);
  EXPECT_GT(start.scale.x, 1);
  driver.Wait(0.5);
  EXPECT_EQ(start.alpha, 1);
  EXPECT_EQ(start.scale, (Vec2{1, 1}));

  CommonUtils::DestroyChildren(home);
  // Destroyed children leave the count only after a frame.
  driver.Frames();
  EXPECT_EQ(home.childCount(), 0);
}

// The day's counters follow the server's clock in local time.
class DailyPrefsTest : public test::EngineTest {
 protected:
  // Takes local time. At(0, 1) is 16:01 UTC on 8 May, so an hour below 8 falls on the previous UTC
  // day.
  void At(int hour, int minute) {
    using namespace std::chrono;
    // The virtual clock's time zone is eight hours ahead.
    clock.SetNow(sys_days(year(2026) / 5 / 9) + hours(hour - 8) + minutes(minute));
  }
};

TEST_F(DailyPrefsTest, AValueHoldsUntilTheLocalDayEnds) {
  EXPECT_EQ(CommonUtils::GetDailyPrefs("judgeLeftAdTimes", "3"), "3");
  At(0, 1);
  CommonUtils::SetDailyPrefs("judgeLeftAdTimes", "1");
  At(23, 59);
  EXPECT_EQ(CommonUtils::GetDailyPrefs("judgeLeftAdTimes", "3"), "1");
  EXPECT_EQ(CommonUtils::GetDailyPrefs("longLeftAdTimes", "3"), "3");
  // From 23:59 two minutes lead to 00:01 on the next local day, so the stored value no longer
  // counts and the default answers.
  clock.Advance(120);
  EXPECT_EQ(CommonUtils::GetDailyPrefs("judgeLeftAdTimes", "3"), "3");

  // A time that cannot be read counts as no stored value.
  engine().preferences().SetString("lastSetTime_judgeLeftAdTimes", "soon");
  EXPECT_EQ(CommonUtils::GetDailyPrefs("judgeLeftAdTimes", "3"), "3");
}

}  // namespace
}  // namespace game
