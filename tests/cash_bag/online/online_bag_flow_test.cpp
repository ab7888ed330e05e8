#include <nlohmann/json.hpp>

#include "cash_bag/bags/red_bag_manager.h"
#include "cash_bag/bags/red_bag_open_panel.h"
#include "cash_bag/online/online_red_bag.h"
#include "cash_bag/online/online_red_bag_icon.h"
#include "engine/ui/label.h"
#include "home/home_fixture.h"
#include "net/requests/cash_bags.h"
#include "rewards/popup/item_receive_layer.h"
#include "sandbox/rules/online_time.h"

namespace game::test {
namespace {

// The real game and its own server: the online-time bag on the fortune god, counted down and opened by taps.
class OnlineBagFlow : public HomeTest {
 protected:
  OnlineBagFlow() : HomeTest(60, /*cashBags=*/true) {
    player().fortuneGodLevel = 1;
    Refresh();
  }

  static bool Up(const std::string& window) {
    return Scene::Instance().root().FindDescendant(window) != nullptr;
  }
  static OnlineRedBagIcon& Tag() { return Find("onlineRedIcon").Require<OnlineRedBagIcon>(); }
  static std::string TagText() { return Find("onlineRedIcon").Find("icon/label")->Require<Label>().text(); }

  // The account as the server keeps it.
  int ServerCash() {
    Requets::GetRedInfo ask;
    ask.uid = player().uid;
    const auto sent = ask.Send();
    EXPECT_TRUE(driver.WaitFor([&] { return sent->done; }, 5));
    return sent->response ? sent->response->value("data", Json::object()).value("cash", -1) : -1;
  }
  void WaitForReady() {
    driver.Wait(sandbox::kOnlineBagSpacing);
    ASSERT_TRUE(driver.WaitFor([] { return Tag().state == OnlineRedBagIcon::kReady; }, 5));
  }
  // Opens the ready bag from its panel by the button named, and closes the cash-bag popup once it has
  // counted.
  void OpenBy(const std::string& button) {
    driver.Tap("onlineRedIcon/icon");
    ASSERT_TRUE(driver.WaitFor([] { return Up("OnlineRedBagPanel") && Input::Instance().enabled; }, 3));
    Snap("online_bag_panel");
    driver.Tap(button);
    ASSERT_TRUE(driver.WaitFor([] { return Up("RedBagOpenPanel"); }, 30));
    ASSERT_TRUE(driver.WaitFor([] { return Shows("cashGetLabel"); }, 30)) << "opened at once";
    driver.Wait(3);  // the count-up
    Snap("online_bag_opened");
    driver.TapAt(Find("RedBagOpenPanel").FindDescendant("btnClose")->worldPosition());
    ASSERT_TRUE(driver.WaitFor([] { return !Up("RedBagOpenPanel") && !RedBagOpenPanel::isShowing(); }, 5));
  }
};

TEST_F(OnlineBagFlow, ABagCountsDownOnTheFortuneGodOpensFromItsPanelAndTheBalanceIsTheServers) {
  ASSERT_TRUE(driver.WaitFor([] { return Tag().state == OnlineRedBagIcon::kCounting; }, 5));
  EXPECT_EQ(TagText(), "05:00");
  driver.Wait(1.1);
  EXPECT_EQ(TagText(), "04:59");
  Snap("home_fortune_god_counting");

  driver.Tap("godArea");  // Counting: the fortune god's ranks, not the bag.
  ASSERT_TRUE(driver.WaitFor([] { return Up("FortuneGodPanel") && Input::Instance().enabled; }, 3));
  EXPECT_FALSE(Up("OnlineRedBagPanel"));
  driver.Tap("closeBtn");
  ASSERT_TRUE(driver.WaitFor([] { return !Up("FortuneGodPanel") && Input::Instance().enabled; }, 3));

  WaitForReady();
  EXPECT_EQ(TagText(), "0.01<size=14> 元</size>");
  driver.Wait(1);
  Snap("home_fortune_god_ready");
  const int before = ServerCash();
  OpenBy("btnNormal");
  const int afterDirect = ServerCash();
  EXPECT_GT(afterDirect, before);
  ASSERT_TRUE(RedBagManager::RedInfo());
  EXPECT_EQ(RedBagManager::RedInfo()->cash, afterDirect);
  ASSERT_TRUE(driver.WaitFor([] { return Tag().state == OnlineRedBagIcon::kCounting; }, 5)) << "the next one";
  EXPECT_EQ(OnlineRedBag::onlineRedBagInfo()->LeftCount, sandbox::kOnlineBagsADay - 1);

  WaitForReady();
  driver.Tap("godArea");  // Ready: the fortune god's own tap offers the bag too.
  ASSERT_TRUE(driver.WaitFor([] { return Up("OnlineRedBagPanel") && Input::Instance().enabled; }, 3));
  driver.Tap("btnClose");
  ASSERT_TRUE(driver.WaitFor([] { return !Up("OnlineRedBagPanel"); }, 3));
  OpenBy("btnMulti");  // after a video, for twice as much
  const int afterSecond = ServerCash();
  EXPECT_GT(afterSecond, afterDirect);
  EXPECT_EQ(RedBagManager::RedInfo()->cash, afterSecond);
}

int Count(const Node& node, const std::string& name) {
  int count = node.name == name ? 1 : 0;
  for (const Node& child : node.children()) count += Count(child, name);
  return count;
}

// The panel lets touches through to the home screen; taps on the tag and the fortune god do not stack more.
// A video closed early opens nothing, and the bag stays ready.
TEST_F(OnlineBagFlow, MoreTapsKeepOnePanelAndAVideoClosedEarlyLeavesTheBagReady) {
  WaitForReady();
  driver.Tap("onlineRedIcon/icon");
  ASSERT_TRUE(driver.WaitFor([] { return Up("OnlineRedBagPanel") && Input::Instance().enabled; }, 3));
  driver.Tap("onlineRedIcon/icon");
  driver.Tap("godArea");
  driver.Wait(1);
  EXPECT_EQ(Count(Scene::Instance().root(), "OnlineRedBagPanel"), 1);

  const int before = ServerCash();
  driver.Tap("btnMulti");
  ASSERT_TRUE(driver.WaitFor([this] { return driver.Sees("演示广告"); }, 10));
  driver.Tap("提前关闭");
  ASSERT_TRUE(driver.WaitFor([] { return !Up("RedBagOpenPanel") && !Up("OnlineRedBagPanel"); }, 5));
  EXPECT_FALSE(RedBagOpenPanel::isShowing());
  EXPECT_EQ(ServerCash(), before);
  EXPECT_EQ(Tag().state, OnlineRedBagIcon::kReady);
  OpenBy("btnNormal");
  EXPECT_GT(ServerCash(), before) << "and opens later";
}

// The fortune god asks after the bags only with a rank of his own and past the second level.
TEST_F(OnlineBagFlow, WithoutARankOrBeforeTheThirdLevelTheTagIsCleared) {
  ASSERT_TRUE(driver.WaitFor([] { return Tag().state == OnlineRedBagIcon::kCounting; }, 5));
  const auto hidden = [] {
    return !OnlineRedBag::onlineRedBagInfo() && Tag().state == OnlineRedBagIcon::kHidden;
  };
  player().level = 2;
  Refresh();
  EXPECT_TRUE(hidden()) << "level 2";
  player().level = 60;
  player().fortuneGodLevel = 0;
  Refresh();
  EXPECT_TRUE(hidden()) << "no fortune god";
  EXPECT_FALSE(Find("onlineRedIcon").Find("icon")->activeInHierarchy());
  player().fortuneGodLevel = 1;
  Refresh();
  EXPECT_TRUE(driver.WaitFor([] { return Tag().state == OnlineRedBagIcon::kCounting; }, 5));
}

// A rank after the first comes without the reward popup: the new figure pops in at once under the light.
TEST_F(OnlineBagFlow, ALaterRankPopsInAtOnce) {
  ASSERT_TRUE(RedBagManager::RedInfo()) << "the account is known at home";
  RedBagManager::RedInfo()->cashHistory = 600;
  Refresh();
  driver.TapAt(Find("fortuneGodUpBtn").worldPosition());
  driver.Frames(1);
  EXPECT_EQ(ItemReceiveLayer::instance(), nullptr);
  EXPECT_EQ(player().fortuneGodLevel, 2);
  const Node* god = Find("godBase").FindDescendant("god_2");
  ASSERT_NE(god, nullptr) << "the second rank's figure";
  const float early = god->scale.x;
  driver.Wait(1);
  EXPECT_LT(early, 0.75f * god->scale.x) << "it grows from nothing";
  EXPECT_EQ(Find("nameLabel").Require<Label>().text(), "利市仙官");
  Snap("home_fortune_god_second");
}

}  // namespace
}  // namespace game::test
