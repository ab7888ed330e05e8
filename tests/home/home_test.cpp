#include "home/home.h"

#include "config/config_mgr.h"
#include "engine/ui/label.h"
#include "home/home_fixture.h"
#include "home/home_links.h"
#include "home/wives/home_wife_scroll.h"
#include "net/login/app_login_manager.h"
#include "puzzle/level/in_game.h"

namespace game::test {
namespace {

using HomeStart = HomeTest;

TEST_F(HomeStart, AStartSpendsOneEnergyAndComingBackToTheLevelSpendsNone) {
  Snap("home_late");
  const int energy = player().energy;
  driver.Tap("开 始");
  WaitForLevel();
  EXPECT_EQ(player().energy, energy - 1);
  EXPECT_TRUE(InGame::isFirstEnter());
  EXPECT_FALSE(Shows(home())) << "the home screen hides behind the level";

  driver.Wait(3);  // The way home opens a moment after the level.
  driver.Tap("btnHome");
  WaitForHome();
  EXPECT_FALSE(Shows(InGame::instance()->node()));
  driver.Tap("开 始");
  WaitForLevel();
  EXPECT_EQ(player().energy, energy - 1) << "the level under way is paid for";
  EXPECT_FALSE(InGame::isFirstEnter());
}

TEST_F(HomeStart, WithoutEnergyTheCoinDialogOpensAndTheHomeStays) {
  player().energy = 0;
  driver.Tap("开 始");
  driver.Wait(1);
  EXPECT_NE(root().FindDescendant("GetCoinDialog"), nullptr);
  EXPECT_TRUE(Shows(home()));
  EXPECT_FALSE(player().isUnlocked());
}

// The one rank-up that is due, read again after each change of the ranks.
TEST_F(HomeTest, TheUpButtonOfTheRankThatIsDueShowsAloneAndTheTipLineWhenNoneIs) {
  struct Case {
    int fortune, roleBack, houseBack, marryBack;
    const char* shown;
  };
  const int role = player().roleLvl, house = player().houseLvl, marry = player().marryCnt;
  for (const Case& c :
       {Case{0, 0, 0, 0, "fortuneGodUpBtn"}, Case{1, 1, 1, 1, "roleUpBtn"}, Case{1, 0, 1, 1, "houseUpBtn"},
        Case{1, 0, 0, 1, "wifeUpBtn"}, Case{1, 0, 0, 0, "tipLine"}}) {
    player().fortuneGodLevel = c.fortune;
    player().roleLvl = role - c.roleBack;
    player().houseLvl = house - c.houseBack;
    player().marryCnt = marry - c.marryBack;
    Refresh();
    for (const char* button : {"fortuneGodUpBtn", "roleUpBtn", "houseUpBtn", "wifeUpBtn", "tipLine"}) {
      EXPECT_EQ(Shows(button), std::string(button) == c.shown) << button << " while " << c.shown << " is due";
    }
  }
  const std::string tip = Find("tipLine").Require<Label>().text();
  EXPECT_THAT(tip, testing::MatchesRegex(
                       "还差 <size=60><color=#66cc66>[0-9]+</color></size> 关可(升官|换房|招纳门客)"));
  EXPECT_FALSE(Shows("LastOne")) << "the empty place waits only for a due recruit";
}

// Passing into a new hero rank on the server, making it by the up button, and finding it there afterwards.
class HomeRankUp : public HomeTest {
 protected:
  HomeRankUp() : HomeTest(50) {}
};

TEST_F(HomeRankUp, TheHeroRisesOnTheServerAndTheScreenShowsTheNewRank) {
  player().fortuneGodLevel = 1;  // The fortune god would come first.
  const int role = player().roleLvl;
  const std::string title = Find("roleLabel").Require<Label>().text();
  player().round = 1;
  player().PassRound(50, 0);
  driver.Wait(1);
  Refresh();
  ASSERT_TRUE(Shows("roleUpBtn")) << "level 51 makes the next hero rank due";
  driver.Tap("升 官");
  driver.Tap("升 官");  // While the first is under way.
  driver.Wait(1);
  EXPECT_NE(home()->roleBase->FindDescendant("effect"), nullptr) << "the new rank shines";
  driver.Wait(2);
  EXPECT_EQ(home()->roleBase->FindDescendant("effect"), nullptr) << "and the shine goes when it ends";
  EXPECT_FALSE(Logged("has no clip"));
  EXPECT_EQ(player().roleLvl, role + 1);
  EXPECT_NE(Find("roleLabel").Require<Label>().text(), title);
  EXPECT_NE(home()->roleBase->FindDescendant("hero_" + std::to_string(role + 1)), nullptr);
  EXPECT_FALSE(Shows("roleUpBtn"));

  player().roleLvl = role;  // Whatever the server holds comes back with the key record.
  AppLoginManager::TrySyncKeyInfo();
  driver.Wait(1);
  EXPECT_EQ(player().roleLvl, role + 1);
}

// Early in the game most doors are shut; they open from the levels the server tunes.
class HomeEarly : public HomeTest {
 protected:
  HomeEarly() : HomeTest(2) {}
};

TEST_F(HomeEarly, EntriesShowOnlyFromTheirStartLevels) {
  Snap("home_early");
  EXPECT_TRUE(Shows("rankBtn"));
  for (const char* shut : {"collectBtn", "btnMenu", "btnDress", "btnLottery", "springBtn", "festivalBtn"}) {
    EXPECT_FALSE(Shows(shut)) << shut;
  }
  OnlineConf& conf = ConfigMgr::Instance().GetOnlineConf();
  conf.previewLevel = 1;
  conf.lottery.startLevel = 1;
  Refresh();
  EXPECT_TRUE(Shows("collectBtn"));
  EXPECT_FALSE(Shows("btnMenu")) << "a preview level below 8 keeps the mode menu shut";
  EXPECT_TRUE(Shows("btnLottery"));
}

TEST_F(HomeEarly, EntriesWithoutTheirWindowDoNothingAndHoldNothingUp) {
  HomeLinks& links = HomeLinks::Instance();
  links.showSettings = links.showRankings = links.showWifeBook = nullptr;
  links.showMarry = nullptr;
  for (const char* entry : {"设置", "排行", "门客"}) driver.Tap(entry);
  home()->OnClickWifeUpBtn();  // With no sedan draw to open.
  driver.Wait(0.5);
  EXPECT_FALSE(home()->netting);
  EXPECT_TRUE(Shows(home()));
  driver.Tap("开 始");
  WaitForLevel();
}

// Each opens by its entry and closes by its own close button, back to the home screen.
TEST_F(HomeEarly, TheEntriesOpenTheirWindows) {
  struct Case {
    const char* entry;
    const char* window;
    const char* close;
  };
  for (const Case& c : {Case{"商店", "ShopPanel", "btnClose"}, Case{"排行", "RankPanel", "closeBtn"},
                        Case{"门客", "WifeLayer", "BackBtn"}}) {
    const auto open = [&c] {
      const Node* window = root().FindDescendant(c.window);
      return window && window->activeInHierarchy();
    };
    driver.Tap(c.entry);
    ASSERT_TRUE(driver.WaitFor(open)) << c.entry;
    ASSERT_TRUE(driver.WaitFor([] { return Input::Instance().enabled; })) << c.entry << " takes taps";
    driver.TapAt(root().FindDescendant(c.window)->FindDescendant(c.close)->worldBounds().center());
    EXPECT_TRUE(driver.WaitFor([&] { return !open() && Input::Instance().enabled; }, 3)) << c.window;
    driver.Wait(0.5);  // As a player pauses between taps.
  }
  EXPECT_TRUE(Shows(home()));
}

TEST_F(HomeEarly, ACompanionWhoseFigureIsMissingDoesNotHoldUpHerArrival) {
  int bags = 0;
  HomeLinks::Instance().checkOpenRedbag = [&bags]() -> Task<> {
    ++bags;
    co_return;
  };
  player().wives = {9999};
  Refresh();
  const Task<> arrival = home()->ThisHomeWifeScroll->ShowNewWife(0);
  driver.Wait(3);
  EXPECT_TRUE(arrival.done());
  EXPECT_EQ(bags, 1) << "the recruit's cash bag still comes";
  EXPECT_TRUE(Logged("no figure"));

  player().roleLvl = 99;  // No hero is drawn for it.
  Refresh();
  EXPECT_NE(home()->roleBase->FindDescendant("hero_2"), nullptr) << "the hero before stays";
  EXPECT_EQ(TakeFailures(), 0);
}

}  // namespace
}  // namespace game::test
