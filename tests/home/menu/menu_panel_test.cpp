#include "home/menu/menu_panel.h"

#include "config/config_mgr.h"
#include "data/init_mark.h"
#include "framework/dialogs/waiting.h"
#include "framework/util/common_utils.h"
#include "framework/windows/ui_manager.h"
#include "home/home_fixture.h"
#include "home/menu/menu_gates.h"
#include "home/menu/menu_links.h"
#include "ui_toolkit/text/text_ex.h"

namespace game::test {
namespace {

TEST(MenuGates, AnEntryOpensOneLevelAfterItsStartLevel) {
  OnlineConf conf;
  // The start level is the last one still shut: with 20, OpenAt(20) is false and OpenAt(21) is
  // true, and the lock text names 20 because that level has to be finished first.
  conf.judge.startLevel = 20;
  const std::array<MenuEntry, 4> entries = MenuEntries(conf);
  const MenuEntry& judge = entries[static_cast<size_t>(MenuMode::Judge)];
  EXPECT_STREQ(judge.button, "judege");
  EXPECT_FALSE(judge.OpenAt(20));
  EXPECT_TRUE(judge.OpenAt(21));
  EXPECT_EQ(judge.LockText(), "通关20关后解锁");
  // The first tuple fixes the element type, so the braced ones after it can omit the name. Their
  // start levels are not set above and come from the configuration's defaults.
  for (const auto& [mode, start, page] : {std::tuple{MenuMode::Challenge, 30, "challenge"},
                                          {MenuMode::Poem, 60, "poem"},
                                          {MenuMode::IdiomChain, 45, "long"}}) {
    const MenuEntry& entry = entries[static_cast<size_t>(mode)];
    EXPECT_EQ(entry.startLevel, start) << entry.button << " opens where the built-in tuning says";
    EXPECT_STREQ(entry.page, page);
  }
}

// The menu over the real home screen, with stand-ins for the modes that record being opened.
class MenuTest : public HomeTest {
 protected:
  // Level 46 is the lowest that opens the idiom chain, whose start is set to 45 below. It also
  // clears the judge at 20 and leaves the poem at 60 shut, so both kinds of entry are on screen.
  explicit MenuTest(int level = 46) : HomeTest(level) {
    MenuLinks& links = MenuLinks::Instance();
    links.showJudge = [this] { return Open("judge"); };
    links.showChallenge = [this] { return Open("challenge"); };
    links.showIdiomChain = [this] { return Open("chain"); };
    links.showPoem = [this] { return Open("poem"); };
    links.showChallengeRank = [this] { return Open("rank"); };
    ConfigMgr::Instance().GetOnlineConf().judge.startLevel = 20;
    ConfigMgr::Instance().GetOnlineConf().loong.startLevel = 45;
  }
  // The links are global and their lambdas hold this fixture, so they are emptied before `opened`
  // is destroyed; a call after that would write into a dead object.
  ~MenuTest() override { MenuLinks::Instance() = {}; }

  Task<> Open(std::string mode) {
    // Open is no coroutine itself, so the name is recorded at the call, even if nobody awaits the
    // returned task.
    opened.push_back(std::move(mode));
    return Nothing();
  }
  static Task<> Nothing() { co_return; }
  void OpenMenu() {
    driver.Tap("玩法");
    driver.Wait(1);
  }
  static bool MenuUp() { return root().FindDescendant("MenuPanel") != nullptr; }
  static Node& Entry(const std::string& name) { return *Find("MenuPanel").FindDescendant(name); }
  static bool Locked(const std::string& name) { return Entry(name).Find("Content/mask")->activeSelf(); }
  // Home comes back on top, as from a mode.
  void BackHome() {
    Home::Show(false);
    driver.Wait(1);
  }

  std::vector<std::string> opened;
};

TEST_F(MenuTest, EachOpenEntryLeadsToItsModeAndTheMenuComesBackOnTheWayHome) {
  OpenMenu();
  Snap("menu");
  ASSERT_TRUE(MenuUp());
  EXPECT_FALSE(Locked("judege"));
  EXPECT_FALSE(Locked("idiom"));
  EXPECT_TRUE(Locked("poem"));
  EXPECT_FALSE(Entry("judege").Find("Content/unlockLabel")->activeSelf());
  const Node& label = *Entry("poem").Find("Content/unlockLabel");
  EXPECT_TRUE(label.activeSelf()) << "the condition shows exactly with the cover";
  EXPECT_EQ(label.Require<TextEx>().text(), "通关60关后解锁");

  // The home screen sends pages of its own.
  const auto lastPage = [this] {
    const auto pages = Tracked("click_page");
    return pages.empty() ? "" : pages.back().value("page", "");
  };
  // Counted with the menu already open, so the tap on the shut poem must leave exactly this
  // number.
  const size_t pagesBefore = Tracked("click_page").size();
  driver.Tap("poem");
  EXPECT_TRUE(MenuUp()) << "a shut mode does nothing";
  EXPECT_EQ(Tracked("click_page").size(), pagesBefore);
  driver.Tap("idiom");
  driver.Wait(1);
  EXPECT_FALSE(MenuUp());
  EXPECT_EQ(opened, std::vector<std::string>{"chain"});
  // The window is gone but the flag stays set, and BackHome below relies on it to reopen the menu.
  EXPECT_TRUE(MenuPanel::statics().isShow);
  EXPECT_EQ(lastPage(), "long");

  BackHome();
  EXPECT_TRUE(MenuUp()) << "the way home opens the menu again";
  driver.Tap("judege");
  driver.Wait(1);
  EXPECT_TRUE(Input::Instance().enabled) << "touch comes back once the quiz is up";
  EXPECT_EQ(opened, (std::vector<std::string>{"chain", "judge"}));
  EXPECT_EQ(lastPage(), "judge");
}

TEST_F(MenuTest, AClosedMenuStaysShutAndAWindowOverHomeForgetsIt) {
  OpenMenu();
  driver.Tap("btnClose");
  driver.Wait(1);
  EXPECT_FALSE(MenuUp());
  BackHome();
  EXPECT_FALSE(MenuUp()) << "closed by the player";

  OpenMenu();
  driver.Tap("idiom");
  driver.Wait(1);
  UIManager::ShowUI("Common/GrayBg");  // Something over the home screen as the menu would come back.
  // The cover makes this refuse, and the refusal also clears isShow: the return is dropped, not
  // postponed.
  MenuPanel::ReShow();
  driver.Wait(1);
  EXPECT_FALSE(MenuUp());
  EXPECT_FALSE(MenuPanel::statics().isShow);
}

// They come and go over any window, so they stand for none.
TEST_F(MenuTest, AToastOrTheSpinnerOverHomeDoesNotKeepTheMenuAway) {
  // The unary plus turns the captureless lambdas into plain function pointers; as closures they
  // would have two different types and could not share one list.
  for (const auto& [what, cover] : {std::pair{"toast", +[] { CommonUtils::ShowToast("保存成功", 1000); }},
                                    {"spinner", +[] { Waiting::ShowWaiting(); }}}) {
    SCOPED_TRACE(what);
    OpenMenu();
    driver.Tap("idiom");
    driver.Wait(1);
    cover();
    MenuPanel::ReShow();
    driver.Wait(0.5);
    EXPECT_TRUE(MenuUp());
    EXPECT_TRUE(MenuPanel::statics().isShow);
    Waiting::HideWaiting();
    driver.Wait(1);
    // The next round opens the menu from the home screen again, so it must be gone by then. The
    // check keeps a round that failed above from tapping a button that is not there.
    if (MenuUp()) driver.Tap("btnClose");
    driver.Wait(1);
  }
}

TEST_F(MenuTest, TheRankingsNeedTheNetwork) {
  OpenMenu();
  InitMark::Instance().hasNetwork = false;
  driver.Tap("btnRank");
  EXPECT_TRUE(driver.Sees("网络异常"));
  EXPECT_TRUE(MenuUp());
  EXPECT_TRUE(opened.empty());
  InitMark::Instance().hasNetwork = true;
  driver.Wait(3);
  driver.Tap("btnRank");
  driver.Wait(1);
  EXPECT_FALSE(MenuUp());
  EXPECT_EQ(opened, std::vector<std::string>{"rank"});
}

// The real rankings, opened from the menu and closed by taps.
class MenuAndRankings : public HomeTest {
 protected:
  // Derived from HomeTest and not from MenuTest, so the links keep leading to the real windows.
  MenuAndRankings() : HomeTest(46) {}
};

TEST_F(MenuAndRankings, ClosingTheRankingsBringsTheMenuBack) {
  driver.Tap("玩法");
  driver.Wait(1);
  driver.Tap("挑战排行");
  ASSERT_TRUE(driver.WaitFor([] { return root().FindDescendant("MenuPanel") == nullptr; }, 5));
  driver.Wait(2);
  ASSERT_TRUE(Shows("ChallengeRankPanel"));
  driver.Tap("closeBtn");
  driver.Wait(1);
  EXPECT_FALSE(Shows("ChallengeRankPanel"));
  ASSERT_NE(root().FindDescendant("MenuPanel"), nullptr) << "back where the player came from";
  driver.Tap("btnClose");
  driver.Wait(1);
  EXPECT_EQ(root().FindDescendant("MenuPanel"), nullptr);
  EXPECT_FALSE(MenuPanel::statics().isShow) << "so no way home brings it up unasked";
}

class MenuAtTheJudgesStart : public MenuTest {
 protected:
  MenuAtTheJudgesStart() : MenuTest(20) {}
};

TEST_F(MenuAtTheJudgesStart, TheJudgeIsStillShutAtItsStartLevel) {
  player().level = 20;
  home()->RefreshAll();
  driver.Wait(1);
  OpenMenu();
  EXPECT_TRUE(Locked("judege"));
  EXPECT_EQ(Entry("judege").Find("Content/unlockLabel")->Require<TextEx>().text(), "通关20关后解锁");
  driver.Tap("judege");
  EXPECT_TRUE(opened.empty());
}

}  // namespace
}  // namespace game::test
