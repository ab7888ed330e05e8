#include <algorithm>
#include <cmath>

#include "engine/ui/label.h"
#include "home/home_fixture.h"
#include "ui_toolkit/tip_bubble.h"

// The dress and mode buttons announce their feature once, as it opens; a player who comes back is not told
// again.
namespace game::test {
namespace {

class HomeGateAnnouncements : public HomeTest {
 protected:
  // One short of the mode menu (it opens above 15) and of dress-up (above 20).
  HomeGateAnnouncements() : HomeTest(15) {}

  void PassTo(int level) {
    while (player().level < level) ::test::PassOnTheServer(driver);
    Refresh();
    driver.Wait(1);
  }
  void Restart() {
    app.reset();
    app.emplace(AppSetup{
        {.dataFolder = dataFolder.path(), .cashBags = false}, clock, storage, /*seed=*/1, /*headless=*/true});
    WaitForHome();
    driver.Wait(1);
  }
  static bool Announcing() { return Shows("tipBubble"); }
  static std::string Announcement() {
    return Find("tipBubble").FindDescendant("tipLabel")->Require<Label>().text();
  }

  // Next to its button, beside it at its height or under it, within a short reach of it, and over none of
  // the other entries nor the hero's head.
  static void ExpectBeside(const std::string& button) {
    const Rect bubble = Find("tipBubble").worldBounds(), target = Find(button).worldBounds();
    const float sideReach =
        std::min(std::abs(bubble.min.x - target.max.x), std::abs(target.min.x - bubble.max.x));
    const bool beside =
        bubble.min.y <= target.center().y && bubble.max.y >= target.center().y && sideReach < 60;
    const bool under = bubble.min.x <= target.center().x && bubble.max.x >= target.center().x &&
                       bubble.max.y <= target.min.y && target.min.y - bubble.max.y < 60;
    EXPECT_TRUE(beside || under) << "its tail reaches " << button;
    for (const char* other :
         {"optionBtn", "rankBtn", "collectBtn", "btnMenu", "btnDress", "wifeBookBtn", "btnShop", "springBtn",
          "festivalBtn", "onlinePackBtn", "btnLottery", "nameBg", "godArea"}) {
      if (!Shows(other)) continue;
      EXPECT_TRUE(bubble.Intersection(Find(other).worldBounds()).empty()) << "it covers " << other;
    }
    const Rect hero = Find("heroArea").worldBounds();
    const Rect head{{hero.min.x, hero.max.y - hero.height() / 3}, hero.max};
    EXPECT_TRUE(bubble.Intersection(head).empty()) << "it covers the hero's head";
  }
  // Watches the yard for a while: whether a companion spoke, in her bubble, meanwhile.
  bool ACompanionSpeaks(double seconds) {
    const Node& bubble = Find("WifeBubble");
    return driver.WaitFor([&] { return bubble.activeInHierarchy() && bubble.scale.x > 0.5f; }, seconds);
  }
};

TEST_F(HomeGateAnnouncements, EachGateIsAnnouncedOnceBesideItsButtonAndNotAgainAfterARestart) {
  EXPECT_FALSE(Shows("btnMenu"));
  EXPECT_FALSE(Shows("btnDress"));
  PassTo(16);
  ASSERT_TRUE(Announcing());
  EXPECT_EQ(Announcement(), "成语玩法开启了");
  EXPECT_TRUE(Shows("btnMenu"));
  ExpectBeside("btnMenu");
  Snap("home_menu_announced");
  EXPECT_FALSE(ACompanionSpeaks(14)) << "the companions keep quiet under an announcement";
  driver.Tap("btnMenu");
  driver.Wait(1);
  EXPECT_FALSE(Announcing()) << "the tap on the new button puts it away";
  driver.TapAt(Find("MenuPanel").FindDescendant("btnClose")->worldBounds().center());
  driver.Wait(1);
  EXPECT_TRUE(ACompanionSpeaks(14)) << "and speak again once it has gone";

  PassTo(21);
  ASSERT_TRUE(Announcing());
  EXPECT_EQ(Announcement(), "个性装扮开启了");
  ExpectBeside("btnDress");
  Snap("home_dress_announced");

  Restart();
  EXPECT_EQ(player().level, 21);
  EXPECT_TRUE(Shows("btnMenu"));
  EXPECT_TRUE(Shows("btnDress"));
  EXPECT_FALSE(Announcing()) << "nothing is announced twice";
}

}  // namespace
}  // namespace game::test
