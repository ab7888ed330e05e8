/*
 * Plays the real game by tapping its buttons and checks the events that it reports while doing so.
 * A test taps a button by its name or its text, waits until the window has come or gone, and then
 * reads the recorded events by name. Most waits also ask for Input to be enabled, so that the next
 * tap is not made while input is still switched off. Counts are compared with one taken just
 * before the tap, or with a fixed number where the test expects no earlier event of that name.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <tuple>
#include <vector>

#include "data/init_mark.h"
#include "home/home_fixture.h"
#include "platform_bridge/native_callback.h"

namespace game::test {
namespace {

// The real game at level 60 and its own server, which checks what it reported against the catalogue.
class AnalyticsFlow : public HomeTest {
 protected:
  explicit AnalyticsFlow(int level = 60, bool cashBags = false) : HomeTest(level, cashBags) {}
  // Gives an empty text both when no page was reported yet and when the last event has no "page",
  // so a comparison with a page name fails instead of reading the back of an empty list.
  std::string LastPage() const {
    const auto pages = Tracked("click_page");
    return pages.empty() ? "" : pages.back().value("page", "");
  }
  size_t Count(const std::string& event) const { return Tracked(event).size(); }
  // Says only that the window is in the scene's tree, not that it can be seen; a test that cares
  // about that asks Shows as well. Being static, it can be called from the lambdas that capture
  // nothing.
  static bool Up(const std::string& window) {
    return Scene::Instance().root().FindDescendant(window) != nullptr;
  }
};

// Each button of the home screen reports the page that it opens as it is pressed.
TEST_F(AnalyticsFlow, EachHomeButtonReportsItsPage) {
  player().onlinePackCount = 1;
  Refresh();
  const struct {
    std::string tap, page, window, close;
  } cases[] = {
      {"玩法", "gameplay", "MenuPanel", "btnClose"},
      {"典故", "story", "IdiomCollLayer", "closeBtn"},
      {"排行", "rank", "RankPanel", "closeBtn"},
      {"商店", "shop", "ShopPanel", "btnClose"},
      {"btnVIP", "add_energy", "VIPPurchasePanel", "btnClose"},
      {"onlinePackBtn", "onlineReward", "goldOnlinePanel", "btnClose"},
      {"onlinePack2Btn", "add_gold", "goldOnlinePanel", "btnClose"},
  };
  for (const auto& entry : cases) {
    // Taken anew in each round because the reports of the earlier rounds still count: with 2
    // before the tap there must be 3 after it, so a missing report and a double one both fail.
    const size_t before = Count("click_page");
    driver.Tap(entry.tap);
    // A window that does not open is noted and the loop goes on, while one that does not close
    // ends the test below, since the next round needs the home screen's buttons again.
    EXPECT_TRUE(driver.WaitFor(
        [&] { return Up(entry.window) && Shows(entry.window) && Input::Instance().enabled; }, 3))
        << entry.window;
    EXPECT_EQ(Count("click_page"), before + 1) << entry.tap;
    EXPECT_EQ(LastPage(), entry.page) << entry.tap;
    driver.Tap(entry.close);
    // A closed window may have left the tree or may only be hidden, and either will do.
    ASSERT_TRUE(driver.WaitFor(
        [&] { return (!Up(entry.window) || !Shows(entry.window)) && Input::Instance().enabled; }, 3))
        << entry.window << " closes";
  }

  const size_t before = Count("click_page");
  // Nothing is tapped between the two counts, so the one additional report can come only from the
  // refresh.
  Refresh();
  EXPECT_EQ(Count("click_page"), before + 1) << "a refresh counts the lottery's button";
  EXPECT_EQ(LastPage(), "surprise");
}

// A level's start spends the energy and says so; a restart reports the press and the confirmation.
TEST_F(AnalyticsFlow, ALevelsStartAndRestartAreReported) {
  // Read before the tap, so that the report is compared with the level that was current when play
  // began.
  const int level = player().level;
  driver.Tap("开 始");
  WaitForLevel();
  EXPECT_EQ(Tracked("click_page").back().value("page", ""), "level");
  const auto unlocks = Tracked("unlock_lvl");
  // The exact count also guards the indexing of the lines that follow.
  ASSERT_EQ(unlocks.size(), 1u);
  EXPECT_EQ(unlocks[0]["lvl"], level);
  EXPECT_EQ(unlocks[0]["mod"], static_cast<int>(player().GetCurSpecialLevelMod()));

  driver.Wait(2);  // the board settles first
  driver.Tap("btnRestart");
  ASSERT_TRUE(driver.WaitFor([] { return Up("RestartBox") && Input::Instance().enabled; }, 3));
  // Checked before the confirmation, which proves that the press reports by itself. The second
  // event then has to come from btnOk, and the order of the list gives "click" before "confirm".
  ASSERT_EQ(Count("replay"), 1u) << "the press";
  driver.Tap("btnOk");
  const auto replays = Tracked("replay");
  ASSERT_EQ(replays.size(), 2u);
  EXPECT_EQ(replays[0]["step"], "click");
  EXPECT_EQ(replays[1]["step"], "confirm");
  EXPECT_EQ(replays[1]["mod"], unlocks[0]["mod"]);
}

// The customer-service and community buttons of the settings, the shop and the membership panel.
TEST_F(AnalyticsFlow, TheHelpButtonsReportWhichOneWasPressed) {
  driver.Tap("设置");
  ASSERT_TRUE(driver.WaitFor([] { return Up("optionLayer") && Input::Instance().enabled; }, 3));
  for (const char* button : {"联系客服", "玩家社区"}) {
    driver.Tap(button);
    ASSERT_TRUE(driver.WaitFor([] { return Up("CommonTip2"); }, 3)) << "the group's number, for " << button;
    // Both buttons bring up a window of the same name. If the first stayed, the wait of the second
    // round would find it at once and prove nothing.
    root().FindDescendant("CommonTip2")->Destroy();
    driver.Wait(0.5);
  }
  const auto clicks = Tracked("click");
  ASSERT_EQ(clicks.size(), 2u);
  EXPECT_EQ(clicks[0]["item"], "cs_help_btn");
  EXPECT_EQ(clicks[1]["item"], "community");
  driver.Tap("btnBack");
  ASSERT_TRUE(driver.WaitFor([] { return !Up("optionLayer") && Input::Instance().enabled; }, 3));

  // Only the first element spells out its type; the second, a bare braced list, is converted to
  // the type deduced from the first.
  for (const auto& [tap, window, kind] :
       {std::tuple{"商店", "ShopPanel", "shop"}, {"btnVIP", "VIPPurchasePanel", "vip"}}) {
    driver.Tap(tap);
    ASSERT_TRUE(driver.WaitFor([&] { return Up(window) && Input::Instance().enabled; }, 3)) << window;
    driver.Tap("btnService");
    ASSERT_TRUE(driver.WaitFor([] { return Up("CommonTip2"); }, 3)) << "the group's number, for " << window;
    root().FindDescendant("CommonTip2")->Destroy();
    driver.Wait(0.5);
    ASSERT_FALSE(Tracked("vip_help").empty()) << window;
    EXPECT_EQ(Tracked("vip_help").back()["item"], "vip_help") << window;
    EXPECT_EQ(Tracked("vip_help").back()["kind"], kind) << window;
    driver.Tap("btnClose");
    ASSERT_TRUE(driver.WaitFor([&] { return !Up(window) && Input::Instance().enabled; }, 3)) << window;
  }
  // The loop looks only at the last event each time, so this total is what would reveal a button
  // that reported twice.
  EXPECT_EQ(Count("vip_help"), 2u);
}

// On a phone without the Android store, the shop offers to restore purchases, and the app store can start one
// that the player chose there: each is reported as it begins.
TEST_F(AnalyticsFlow, ARestoreAndAPurchaseFromTheAppStoreAreReportedAsTheyBegin) {
  InitMark::Instance().isAndroid = false;
  driver.Tap("商店");
  ASSERT_TRUE(driver.WaitFor([] { return Up("ShopPanel") && Input::Instance().enabled; }, 3));
  driver.Tap("恢复购买");
  // Waits for the count and not for a window, because the second event comes only with the answer
  // to the restore.
  ASSERT_TRUE(driver.WaitFor([this] { return Count("restore_purchase") == 2; }, 3)) << "asked and answered";
  const auto restores = Tracked("restore_purchase");
  EXPECT_EQ(restores[0]["step"], "start");
  EXPECT_FALSE(restores[0].contains("errorCode"));
  EXPECT_EQ(restores[1]["step"], "success");
  ASSERT_TRUE(driver.WaitFor([] { return Up("CommonTip") && Input::Instance().enabled; }, 3))
      << "the restore's word";
  driver.Tap("btnOk");
  driver.Wait(0.5);
  driver.Tap("btnClose");
  ASSERT_TRUE(driver.WaitFor([] { return !Up("ShopPanel") && Input::Instance().enabled; }, 3));

  // No button is tapped here: the goods' id enters through the native callback and must come out
  // again in the jump's event.
  NativeCallback::Post("StartPurchaseFromAppStore", "vip_life");
  ASSERT_TRUE(driver.WaitFor([] { return Up("VIPPurchasePanel"); }, 3)) << "the goods' own window";
  ASSERT_EQ(Count("jumpFromAppStore"), 1u);
  EXPECT_EQ(Tracked("jumpFromAppStore")[0]["goodsId"], "vip_life");
  ASSERT_FALSE(Tracked("purchase").empty());
  EXPECT_EQ(Tracked("purchase").back()["isFromAppStore"], true);
  EXPECT_EQ(Tracked("purchase").back()["step"], "start");
}

// With cash bags on, the balance on the level screen opens the cash window and says so.
class AnalyticsCashFlow : public AnalyticsFlow {
 protected:
  AnalyticsCashFlow() : AnalyticsFlow(6, /*cashBags=*/true) {}
};

TEST_F(AnalyticsCashFlow, TheLevelsBalanceReportsItsPage) {
  driver.Tap("开 始");
  WaitForLevel();
  driver.Wait(2);
  // Stops here if the icon's body is not active, as a tap on it would then tell nothing about the
  // report.
  ASSERT_TRUE(Find("redbagIcon").FindDescendant("body")->activeInHierarchy()) << "the account is known";
  const size_t before = Count("click_page");
  driver.Tap("redbagIcon");
  EXPECT_TRUE(driver.WaitFor([] { return Up("RedBagOpenPanel"); }, 3));
  EXPECT_EQ(Count("click_page"), before + 1);
  EXPECT_EQ(LastPage(), "money");
}

}  // namespace
}  // namespace game::test
