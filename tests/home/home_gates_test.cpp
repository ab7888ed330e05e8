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

  // Beside its button, within a short reach of it at its height, and over none of the other entries.
  static void ExpectBeside(const std::string& button) {
    const Rect bubble = Find("tipBubble").worldBounds(), target = Find(button).worldBounds();
    EXPECT_LE(bubble.min.y, target.center().y);
    EXPECT_GE(bubble.max.y, target.center().y);
    const float reach =
        std::min(std::abs(bubble.min.x - target.max.x), std::abs(target.min.x - bubble.max.x));
    EXPECT_LT(reach, 60) << "its tail reaches " << button;
    for (const char* other :
         {"optionBtn", "rankBtn", "collectBtn", "btnMenu", "btnDress", "wifeBookBtn", "btnShop", "springBtn",
          "festivalBtn", "onlinePackBtn", "btnLottery", "nameBg", "godArea"}) {
      if (!Shows(other)) continue;
      EXPECT_TRUE(bubble.Intersection(Find(other).worldBounds()).empty()) << "it covers " << other;
    }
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
  driver.Tap("btnMenu");
  driver.Wait(1);
  EXPECT_FALSE(Announcing()) << "the tap on the new button puts it away";
  driver.TapAt(Find("MenuPanel").FindDescendant("btnClose")->worldBounds().center());
  driver.Wait(1);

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
