#include <nlohmann/json.hpp>

#include <algorithm>

#include "config/config_mgr.h"
#include "data/init_mark.h"
#include "data/item_const.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/assets/assets_manager.h"
#include "home/energy/energy_bar.h"
#include "home/home_fixture.h"
#include "home/recruit/marry_layer.h"
#include "home/wife_book/wife_cell.h"
#include "home/wife_book/wife_layer.h"
#include "home/wives/home_wife.h"
#include "home/wives/home_wife_scroll.h"
#include "net/login/app_login_manager.h"
#include "net/requests/login.h"
#include "net/requests/progress.h"
#include "rewards/popup/item_receive_layer.h"
#include "sandbox/game_server.h"

// The real game against its own server, from the home screen by taps: energy spent and refilled, the house
// and the fortune god raised, and a companion drawn from the sedans.
namespace game::test {
namespace {

bool Up(const std::string& window) { return Scene::Instance().root().FindDescendant(window) != nullptr; }

// A player one level short of a rank-up, who then passes that level on the server as the level-complete
// screen would.
class HomeProgressFlow : public HomeTest {
 protected:
  explicit HomeProgressFlow(int level) : HomeTest(level) {}

  // What the server keeps of the player.
  Json ServerRecord() {
    Requets::KeyInfo ask;
    ask.uid = player().GetUidStr();
    const auto sent = ask.Send();
    EXPECT_TRUE(driver.WaitFor([&] { return sent->done; }, 5));
    return sent->response->value("data", Json::object());
  }
  void PassOnTheServer() {
    ::test::PassOnTheServer(driver);
    Refresh();
  }
  // The home screen's own bar, not the level-complete screen's.
  std::string BarText(const std::string& part) {
    return home()->energyBar->node().FindDescendant(part)->Require<Label>().text();
  }
  int Remaining() {
    const std::string shown = BarText("timeLabel");
    return std::stoi(shown.substr(0, 2)) * 60 + std::stoi(shown.substr(3, 2));
  }
  // Starts the game again on the same data folder, as a player who comes back.
  void Restart() {
    app.reset();
    app.emplace(AppSetup{
        {.dataFolder = dataFolder.path(), .cashBags = false}, clock, storage, /*seed=*/1, /*headless=*/true});
    WaitForHome();
  }
};

class EnergyFlow : public HomeProgressFlow {
 protected:
  EnergyFlow() : HomeProgressFlow(60) {}
};

TEST_F(EnergyFlow, AStartFromAFullBarCountsDownFromTwentyMinutesAndTheRefillFillsItAgain) {
  const int cap = ConfigMgr::Instance().GetOnlineConf().maxE;
  player().energy = cap;
  driver.Wait(1.5);
  EXPECT_EQ(BarText("timeLabel"), "已满");

  driver.Tap("开 始");
  WaitForLevel();
  EXPECT_EQ(player().energy, cap - 1);
  driver.Wait(3);
  driver.Tap("btnHome");
  WaitForHome();
  EXPECT_EQ(BarText("cntLabel"), std::to_string(cap - 1));
  EXPECT_NEAR(Remaining(), 20 * 60 - 5, 5) << BarText("timeLabel") << ": the period began with the start";
  Snap("flow_energy_counting");

  driver.Wait(10 * 60);
  EXPECT_NEAR(Remaining(), 10 * 60 - 5, 5);
  EXPECT_EQ(player().energy, cap - 1);
  driver.Wait(10 * 60);
  EXPECT_EQ(player().energy, cap) << "one point in twenty minutes";
  EXPECT_EQ(BarText("cntLabel"), std::to_string(cap));
  EXPECT_EQ(BarText("timeLabel"), "已满");

  driver.Tap("开 始");
  WaitForLevel();
  EXPECT_EQ(player().energy, cap) << "the level under way is paid for";
}

// Level 57 passed makes the eighth house due, and no other rank.
class HouseFlow : public HomeProgressFlow {
 protected:
  HouseFlow() : HomeProgressFlow(57) {}
};

TEST_F(HouseFlow, TheHouseRisesByItsButtonShowsTheNewHouseAndTheServerKeepsIt) {
  player().fortuneGodLevel = 1;  // The fortune god would come first.
  const int house = player().houseLvl;
  PassOnTheServer();
  ASSERT_TRUE(Shows("houseUpBtn")) << "level 58 makes the next house due";
  const SpritePtr before = Find("houseImg").Require<Image>().sprite;
  driver.Tap("换 房");
  driver.Tap("换 房");  // While the first is under way.
  driver.Wait(3);
  EXPECT_EQ(player().houseLvl, house + 1);
  EXPECT_NE(Find("houseImg").Require<Image>().sprite, before);
  EXPECT_EQ(Find("houseImg").Require<Image>().sprite,
            AssetsManager::Load<Sprite>(fmt::format("Assets/Res/Textures/Houses/house_{}.png", house + 1)));
  EXPECT_FALSE(Shows("houseUpBtn"));
  EXPECT_EQ(ServerRecord().value("houseLvl", 0), house + 1);
  Snap("flow_house_up");

  driver.Tap("houseImg");
  ASSERT_TRUE(driver.WaitFor([] { return Up("HousePanel") && Input::Instance().enabled; }, 3));
  EXPECT_TRUE(driver.Sees(ConfigMgr::Instance().GetHouseNames()[static_cast<size_t>(house)]))
      << "the list names the new house";
}

class FortuneGodFlow : public HomeProgressFlow {
 protected:
  FortuneGodFlow() : HomeProgressFlow(60) {}
};

TEST_F(FortuneGodFlow, TheFortuneGodComesByItsButtonIsListedAtItsRankAndTheServerKeepsIt) {
  ASSERT_EQ(player().fortuneGodLevel, 0);
  EXPECT_FALSE(Shows("godArea")) << "no fortune god to tap before the first";
  driver.Tap("迎财神");
  driver.Wait(3);
  ASSERT_NE(ItemReceiveLayer::instance(), nullptr) << "the reward popup presents the fortune god";
  Refresh();  // As a change of data would, under the popup.
  EXPECT_EQ(Find("godBase").FindDescendant("god_1"), nullptr) << "not drawn before its reveal";
  EXPECT_FALSE(Shows("nameBg"));
  driver.Tap("回 府");
  EXPECT_TRUE(driver.WaitFor([] { return ItemReceiveLayer::instance() == nullptr; }));
  driver.Wait(2);  // It rises into the sky.
  EXPECT_EQ(player().fortuneGodLevel, 1);
  EXPECT_TRUE(Shows("nameBg"));
  EXPECT_EQ(Find("nameLabel").Require<Label>().text(), "招财童子");
  EXPECT_FALSE(Shows("fortuneGodUpBtn")) << "the second rank costs cash the player has not collected";
  EXPECT_NE(Find("godBase").FindDescendant("god_1"), nullptr) << "the figure of the first rank";

  driver.Tap("godArea");
  ASSERT_TRUE(driver.WaitFor([] { return Up("FortuneGodPanel") && Input::Instance().enabled; }, 3));
  EXPECT_TRUE(driver.Sees("招财童子"));
  EXPECT_TRUE(driver.Sees("累计红包5元")) << "the next rank asks for cash";
  Snap("flow_fortune_god_ranks");

  Restart();  // The rank travels with the progress that the next login pushes.
  EXPECT_EQ(ServerRecord().value("fortuneGodLevel", 0), 1);
  EXPECT_EQ(player().fortuneGodLevel, 1);
}

// Level 9 passed makes the first sedan draw due.
class RecruitFlow : public HomeProgressFlow {
 protected:
  RecruitFlow() : HomeProgressFlow(9) {}
};

TEST_F(RecruitFlow, ACompanionDrawnFromASedanStandsAtHomeAndInTheBookAndTheServerKeepsHer) {
  player().fortuneGodLevel = 1;  // The fortune god would come first.
  PassOnTheServer();
  const int bride = player().GetSafeNextWife();
  ASSERT_GT(bride, 0) << "the seeded draw is a companion";
  const size_t before = ServerRecord().value("wives", Json::array()).size();
  ASSERT_TRUE(Shows("wifeUpBtn"));
  ASSERT_TRUE(home()->ThisHomeWifeScroll->CreateLastOne) << "an empty place waits for her";

  driver.Tap("招纳门客");
  ASSERT_TRUE(driver.WaitFor([] { return Up("MarryLayer") && Input::Instance().enabled; }, 3));
  driver.Wait(1.2);
  EXPECT_FALSE(Shows(home())) << "the draw hides the home screen";
  driver.Tap("Sedan2/TapBtn");
  driver.Tap("Sedan3/TapBtn");  // The first tap wins.
  driver.Wait(4);
  driver.Tap("OutBtn");
  ASSERT_TRUE(driver.WaitFor([] { return !Up("MarryLayer") && Shows(home()); }, 5));
  driver.Wait(2);  // She comes in.

  const auto& yard = home()->ThisHomeWifeScroll->AllWifeList();
  EXPECT_EQ(std::ranges::count_if(yard, [bride](const Ref<HomeWife>& slot) { return slot->WifeID == bride; }),
            1)
      << "she stands at home";
  EXPECT_EQ(std::ranges::count(player().GetWifeIdArr(), bride), 1);
  EXPECT_FALSE(home()->netting);
  EXPECT_FALSE(Shows("wifeUpBtn"));
  EXPECT_FALSE(home()->ThisHomeWifeScroll->CreateLastOne) << "and has taken the empty place";
  const Json record = ServerRecord();
  const std::vector<int> kept = record.value("wives", std::vector<int>{});
  EXPECT_EQ(kept.size(), before + 1);
  EXPECT_EQ(std::ranges::count(kept, bride), 1) << "the server granted the same companion";
  EXPECT_EQ(record.value("nextWife", 0), player().nextWife) << "and drew the next one";
  Snap("flow_recruit_home");

  driver.Tap("门客");
  ASSERT_TRUE(driver.WaitFor([] { return Up("WifeLayer") && Input::Instance().enabled; }, 3));
  const WifeLayer* book = root().GetInChildren<WifeLayer>();
  ASSERT_NE(book, nullptr);
  const Node* portrait = book->node().FindDescendant("wife_" + std::to_string(bride));
  ASSERT_NE(portrait, nullptr);
  ASSERT_NE(portrait->Get<WifeCell>(), nullptr);
  EXPECT_EQ(portrait->Get<WifeCell>()->WifeCount, 1);
  EXPECT_EQ(portrait->Get<WifeCell>()->Icon->effect, Effect::None) << "in colour, not a silhouette";
  Snap("flow_recruit_book");
}

// The next bride comes as a gift before her wedding: the sedans draw another on the device, and the server
// must follow it, not marry off one of its own that the device never showed.
TEST_F(RecruitFlow, AGiftOfTheNextBrideLeavesTheWeddingOneBrideOnBothSides) {
  player().fortuneGodLevel = 1;
  PassOnTheServer();
  const int pending = player().nextWife;
  ASSERT_GT(pending, 0) << "the seeded draw is a companion";
  ASSERT_EQ(ServerRecord().value("nextWife", 0), pending);
  app->localServer()->AddGift(InitMark::Instance().userId, static_cast<int>(ItemType::Wife), pending, 1);
  player().hasGift = true;
  Refresh();
  ASSERT_NE(ItemReceiveLayer::instance(), nullptr);
  driver.Wait(1);
  driver.Tap("btnNormal");
  ASSERT_TRUE(driver.WaitFor([] { return ItemReceiveLayer::instance() == nullptr; }, 5));
  const std::vector<int> gifted = player().wives;
  ASSERT_EQ(std::ranges::count(gifted, pending), 1);
  EXPECT_EQ(ServerRecord().value("nextWife", 0), player().nextWife) << "both still name her";

  driver.Tap("招纳门客");
  ASSERT_TRUE(driver.WaitFor([] { return Up("MarryLayer") && Input::Instance().enabled; }, 3));
  driver.Wait(1.2);
  driver.Tap("Sedan2/TapBtn");
  driver.Wait(4);
  driver.Tap("OutBtn");
  ASSERT_TRUE(driver.WaitFor([] { return !Up("MarryLayer") && Shows(home()); }, 5));
  driver.Wait(2);
  const std::vector<int> wed = player().wives;
  EXPECT_LE(wed.size(), gifted.size() + 1) << "one wedding, at most one bride";
  EXPECT_EQ(player().marryCnt, ServerRecord().value("marryCnt", 0));

  Restart();  // The login pushes what the wedding gave and lays the server's record over the device.
  const Json record = ServerRecord();
  EXPECT_EQ(record.value("wives", std::vector<int>{}), wed) << "the server holds the brides the device shows";
  EXPECT_EQ(player().wives, wed);
  EXPECT_EQ(record.value("nextWife", 0), player().nextWife);
}

}  // namespace
}  // namespace game::test
