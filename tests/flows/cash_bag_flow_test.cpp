#include <nlohmann/json.hpp>

#include <cmath>

#include "cash_bag/bags/red_bag_manager.h"
#include "cash_bag/bags/red_bag_open_panel.h"
#include "cash_bag/balance/red_bag_info_panel.h"
#include "config/config_mgr.h"
#include "engine/ui/label.h"
#include "home/home_fixture.h"
#include "net/requests/cash_bags.h"
#include "puzzle/board/cells/tile_actor.h"
#include "puzzle/board/tiles_manager.h"
#include "puzzle/board/widgets/answer_tile.h"
#include "puzzle/level/game_controller.h"
#include "sandbox/game_server.h"

// The real game against its own server, by taps: the cash bag on a board cell is opened, directly or after a
// video, the level's end waits for it, and the balance stays what was opened less what was withdrawn.
namespace game::test {
namespace {

Node* Window(const std::string& name) { return Scene::Instance().root().FindDescendant(name); }

class CashBagFlow : public HomeTest {
 protected:
  explicit CashBagFlow(int level) : HomeTest(level, /*cashBags=*/true) {}

  static TilesManager& board() { return *InGame::instance()->gameController->tilesManager; }
  static TileActor* OpenCell(bool bag) {
    for (const auto& column : board().tiles)
      for (const Ref<TileActor>& cell : column)
        if (cell && cell->data && cell->data->State() == TileState::Empty && !cell->data->Block() &&
            cell->hasRedbag == bag)
          return cell.get();
    return nullptr;
  }
  void FillRight(TileActor& cell) {
    const std::string word = cell.data->Word();
    driver.TapAt(cell.node().worldPosition());
    for (const Ref<AnswerTile>& candidate : board().answers) {
      if (candidate && candidate->Isvalid() && candidate->Word() == word) {
        driver.TapAt(candidate->node().worldPosition());
        driver.Wait(0.3);
        return;
      }
    }
    ADD_FAILURE() << "no candidate " << word;
  }
  // Starts the level and solves every cell, the bag's last, so that the bag opens as the level ends.
  void PlayWithTheBagLast() {
    driver.Tap("开 始");
    WaitForLevel();
    driver.Wait(1);
    ASSERT_NE(OpenCell(true), nullptr) << "a cell carries the level's bag";
    for (int k = 0; k < 40; ++k) {
      TileActor* cell = OpenCell(false);
      if (!cell) break;
      FillRight(*cell);
    }
    FillRight(*OpenCell(true));
    ASSERT_TRUE(driver.WaitFor([] { return Window("RedBagOpenPanel") != nullptr; }, 5)) << "the bag pops up";
    driver.Wait(1);
  }
  // What the server holds, asked directly.
  template <class R>
  Json ServerData() {
    R ask;
    ask.uid = player().uid;
    const auto sent = ask.Send();
    EXPECT_TRUE(driver.WaitFor([&] { return sent->done; }, 5));
    return sent->response ? sent->response->value("data", Json::object()) : Json::object();
  }
  int ServerCash() { return ServerData<Requets::GetRedInfo>().value("cash", -1); }
  Json ServerOrders() { return ServerData<Requets::RedOrders>().value("orders", Json::array()); }
  static int ShownCash() { return RedBagManager::RedInfo() ? RedBagManager::RedInfo()->cash : -1; }
  std::string IconText() {
    return Find("redbagIcon").FindDescendant("countLabel")->Require<Label>().PlainText();
  }
  void Restart() {
    app.reset();
    app.emplace(AppSetup{
        {.dataFolder = dataFolder.path(), .cashBags = true}, clock, storage, /*seed=*/1, /*headless=*/true});
    WaitForHome();
  }
  sandbox::GameServer& server() { return *app->localServer(); }
};

// Odd levels carry a bag that opens directly.
class DirectBag : public CashBagFlow {
 protected:
  DirectBag() : CashBagFlow(5) {}
};

TEST_F(DirectBag, OpensByItsButtonCountsUpAndTheLevelsEndWaitsForIt) {
  const int before = ServerCash();
  PlayWithTheBagLast();
  Snap("flow_cash_bag_closed");
  driver.Wait(3);
  EXPECT_EQ(Window("FinishLayer"), nullptr) << "the level-complete screen waits for the bag";

  driver.Tap("btnOpen");
  driver.Wait(3);
  Snap("flow_cash_bag_opened");
  const int after = ServerCash();
  EXPECT_GT(after, before) << "the server credited the bag";
  EXPECT_EQ(ShownCash(), after);
  const std::vector<nlohmann::json> shown = Tracked("show_money"), got = Tracked("get_money");
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back()["kind"], RedBagManager::kLevel);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0]["kind"], RedBagManager::kLevel);
  EXPECT_EQ(got[0]["amount"], after - before);
  EXPECT_TRUE(driver.Sees("余额: " + RedBagManager::Yuan(after) + "元"))
      << "the count-up reached the balance";
  EXPECT_TRUE(driver.Sees("满0.30元可提现"));
  EXPECT_EQ(Window("FinishLayer"), nullptr);

  driver.Tap("btnClose");
  EXPECT_TRUE(driver.WaitFor([] { return Window("FinishLayer") != nullptr; }, 10)) << "then the level ends";
  EXPECT_FALSE(RedBagOpenPanel::isShowing());
  EXPECT_FALSE(RedBagManager::GetBagInfo(RedBagManager::kLevel)) << "an opened bag is not kept";
}

// Across a reply lost on the way, a spent bag the server no longer has, and a restart, the balance shown is
// the server's.
TEST_F(DirectBag, ALostReplyAndARestartLeaveTheBalanceAsTheServerKeepsIt) {
  PlayWithTheBagLast();
  server().Script({.kind = sandbox::Outcome::Kind::EarlyClose, .route = "game/earn/open_cbag"});
  driver.Tap("btnOpen");
  driver.Wait(3);
  ASSERT_TRUE(Find("openGroup").activeInHierarchy()) << "the client never heard that it opened";
  const int credited = ServerCash();
  EXPECT_GT(credited, 0) << "but the server opened it";

  driver.Tap("btnOpen");  // Again: the server says it is gone.
  driver.Wait(3);
  EXPECT_FALSE(RedBagManager::GetBagInfo(RedBagManager::kLevel)) << "the spent bag is dropped";
  EXPECT_EQ(ShownCash(), credited) << "and the balance is read again";
  driver.Tap("btnClose");
  EXPECT_TRUE(driver.WaitFor([] { return Window("FinishLayer") != nullptr; }, 10));

  Restart();
  EXPECT_EQ(ShownCash(), credited) << "once, after a restart too";
  EXPECT_EQ(ServerCash(), credited);
}

// Even levels carry a bag that a video opens, for twice as much.
class VideoBag : public CashBagFlow {
 protected:
  VideoBag() : CashBagFlow(6) {}
};

TEST_F(VideoBag, OpensOnlyAfterAVideoAndAClosedOneStaysForLater) {
  PlayWithTheBagLast();
  ASSERT_TRUE(RedBagManager::GetBagInfo(RedBagManager::kLevel)) << "kept until opened";
  EXPECT_EQ(RedBagManager::GetBagInfo(RedBagManager::kLevel)->openType, 1);
  const int before = ServerCash();
  driver.Tap("btnOpen");
  driver.Wait(8);  // The video, then the count-up.
  const int after = ServerCash();
  EXPECT_GT(after, before);
  EXPECT_EQ(ShownCash(), after);
  EXPECT_EQ(IconText(), RedBagManager::Yuan(after) + "元") << "the level's icon heard of it";
  EXPECT_FALSE(RedBagManager::GetBagInfo(RedBagManager::kLevel));
  driver.Tap("btnClose");
  EXPECT_TRUE(driver.WaitFor([] { return Window("FinishLayer") != nullptr; }, 10));
}

// A video closed early opens nothing: by the button the bag stays closed; opened by itself, the window goes.
TEST_F(VideoBag, AVideoClosedEarlyOpensNothingAndAnAutoOpenedWindowLetsTheLevelEnd) {
  PlayWithTheBagLast();
  const int before = ServerCash();
  const auto skipVideo = [this] {
    ASSERT_TRUE(driver.WaitFor([this] { return driver.Sees("演示广告"); }, 5));
    driver.Tap("提前关闭");
    driver.Wait(1);
  };
  driver.Tap("btnOpen");
  ASSERT_NO_FATAL_FAILURE(skipVideo());
  EXPECT_TRUE(Find("openGroup").activeInHierarchy()) << "still closed, to open again";
  EXPECT_TRUE(RedBagOpenPanel::isShowing());
  driver.Tap("btnClose");
  ASSERT_TRUE(driver.WaitFor([] { return Window("FinishLayer") != nullptr; }, 10));

  RedBagOpenPanel::autoOpen() = true;
  RedBagOpenPanel::Show(RedBagManager::GetBagInfo(RedBagManager::kLevel));
  ASSERT_NO_FATAL_FAILURE(skipVideo());
  EXPECT_TRUE(driver.WaitFor([] { return Window("RedBagOpenPanel") == nullptr; }, 3));
  EXPECT_FALSE(RedBagOpenPanel::isShowing());
  EXPECT_FALSE(RedBagOpenPanel::autoOpen());
  EXPECT_TRUE(RedBagManager::GetBagInfo(RedBagManager::kLevel)) << "the bag waits on";
  EXPECT_EQ(ServerCash(), before);
}

TEST_F(VideoBag, ALevelBagClosedUnopenedWaitsInTheIconAcrossARestart) {
  PlayWithTheBagLast();
  driver.Tap("btnClose");  // A level bag closes without a question.
  EXPECT_TRUE(driver.WaitFor([] { return Window("FinishLayer") != nullptr; }, 10));
  EXPECT_TRUE(Find("redbagIcon").FindDescendant("enoughGroup")->activeSelf()) << "the icon says one waits";
  const int before = ServerCash();
  Restart();
  ASSERT_TRUE(RedBagManager::GetBagInfo(RedBagManager::kLevel)) << "still waiting";
  EXPECT_EQ(ShownCash(), before);
}

// Withdrawals check the balance before anything else; the wallet and its history close back to the level.
class Withdrawal : public CashBagFlow {
 protected:
  Withdrawal() : CashBagFlow(5) {}
};

TEST_F(Withdrawal, TooMuchIsRefusedAtOnceAndTheWalletHoldsTheLevelsEndUntilItCloses) {
  PlayWithTheBagLast();
  driver.Tap("btnOpen");
  driver.Wait(3);
  driver.Tap("去提现");
  ASSERT_TRUE(
      driver.WaitFor([] { return Window("RedBagInfoPanel") != nullptr && Input::Instance().enabled; }, 5));
  driver.Wait(1);
  EXPECT_TRUE(RedBagOpenPanel::isShowing()) << "the wallet still holds the level's end";
  Snap("flow_cash_wallet");
  driver.Tap("立即提现");  // The smallest option is chosen first; the bag was smaller.
  EXPECT_TRUE(driver.WaitFor([this] { return driver.Sees("可用余额不足"); }, 2));
  driver.Wait(3);
  driver.Tap("提现记录");
  ASSERT_TRUE(driver.WaitFor([] { return Window("RedBagHistoryPanel") != nullptr; }, 5));
  driver.Wait(1);
  EXPECT_TRUE(driver.Sees("还没有提现记录")) << "no withdrawal yet";
  EXPECT_FALSE(driver.Sees("没有更多记录了")) << "nothing came before it";
  {
    // The one row fills the list, its picture and words in its middle, with nothing to scroll.
    const Rect list = Find("scrollContent").parent()->worldBounds();
    const Rect note = Find("scrollContent").FindDescendant("emptyNote")->worldBounds();
    EXPECT_LT(std::abs(note.center().y - list.center().y), 12);
    EXPECT_LE(Find("scrollContent").size().y, list.height() + 1);
  }
  Snap("flow_cash_history_empty");
  driver.Tap("RedBagHistoryPanel/frame/btnBack");
  driver.Wait(1);
  driver.Tap("RedBagInfoPanel/frame/btnBack");
  EXPECT_TRUE(driver.WaitFor([] { return Window("FinishLayer") != nullptr; }, 10));
  EXPECT_FALSE(RedBagOpenPanel::isShowing());
}

// Rank-up bags pop up over the home screen with the fortune god's words; with the next level's bag they pay
// for a withdrawal once WeChat is bound through the wallet itself.
class RankUpBag : public CashBagFlow {
 protected:
  // The next level makes the fifth hero rank due, which brings a large bag.
  RankUpBag() : CashBagFlow(18) {
    RedBagManager::OnRedOpen().Add(&root(), [this](const RedOpenInfo& info) { opened += info.money; });
  }

  void RiseAndWaitForTheBag() {
    player().fortuneGodLevel = 1;  // Else the fortune god's rise would come first.
    player().round = 1;
    player().PassRound(18, 0);
    driver.Wait(1);
    Refresh();
    ASSERT_TRUE(Shows("roleUpBtn"));
    driver.Tap("升 官");
    ASSERT_TRUE(driver.WaitFor([] { return Window("RedBagOpenPanel") != nullptr; }, 5)) << "the bag pops up";
    driver.Wait(1);
  }
  static std::string Bubble() {
    return Window("RedBagOpenPanel")->FindDescendant("tipLabel")->Require<Label>().PlainText();
  }
  static int Figures() { return Window("RedBagOpenPanel")->FindDescendant("talkRole")->childCount(); }

  // The rank-up bag and the next level's, which cover the smallest grade together; then the wallet.
  void OpenTwoBagsAndTheWallet() {
    RiseAndWaitForTheBag();
    driver.Tap("btnOpen");
    driver.Wait(3);
    driver.Tap("btnClose");
    ASSERT_TRUE(driver.WaitFor([] { return Window("RedBagOpenPanel") == nullptr; }, 3));
    PlayWithTheBagLast();
    driver.Tap("btnOpen");
    driver.Wait(3);
    ASSERT_GE(opened, 30);
    driver.Tap("去提现");
    ASSERT_TRUE(
        driver.WaitFor([] { return Window("RedBagInfoPanel") != nullptr && Input::Instance().enabled; }, 5));
    driver.Wait(1);
  }

  // Fen opened, as the openings told the client.
  int opened = 0;
};

TEST_F(RankUpBag, ItPopsUpOverHomeWithTheFortuneGodAndAClosedOneIsGivenUpOnlyAfterAQuestion) {
  RiseAndWaitForTheBag();
  EXPECT_TRUE(Window("RedBagOpenPanel")->FindDescendant("talkGroup")->activeInHierarchy());
  const std::string rank = ConfigMgr::Instance().GetRoleNames().at(player().roleLvl - 1);
  EXPECT_EQ(Bubble(), "恭喜晋升为" + rank + ",送您一个现金红包!");
  EXPECT_EQ(Figures(), 1) << "the fortune god stands by the words";
  Snap("flow_cash_bag_rank_up");

  driver.Tap("btnClose");
  ASSERT_TRUE(driver.WaitFor([this] { return driver.Sees(RedBagOpenPanel::kGiveUpText); }, 2));
  driver.Tap("btnCancel");
  driver.Wait(1);
  ASSERT_NE(Window("RedBagOpenPanel"), nullptr) << "kept on second thoughts";
  driver.Tap("btnOpen");
  driver.Wait(3);
  EXPECT_GT(opened, 0);
  EXPECT_EQ(ServerCash(), opened);
  // A refusal, and a good code without data, both keep the account known before.
  for (const int errcode : {49001, 0}) {
    server().Script({.kind = sandbox::Outcome::Kind::Refusal, .route = "game/earn/info", .errcode = errcode});
    RedBagManager::UpdateRedUserInfo(false);
    driver.Wait(1);
    ASSERT_TRUE(RedBagManager::RedInfo()) << errcode;
    EXPECT_EQ(ShownCash(), opened) << errcode;
    EXPECT_FALSE(RedBagManager::RedInfo()->grades.empty()) << errcode;
  }
  driver.Tap("btnClose");
  EXPECT_TRUE(driver.WaitFor([] { return Window("RedBagOpenPanel") == nullptr; }, 3))
      << "an opened bag asks nothing";
  EXPECT_FALSE(RedBagOpenPanel::isShowing());
}

// The bubble is decided by the bag's kind; before the first fortune god there is no figure to stand by it.
TEST_F(RankUpBag, TheBubbleSaysWhatTheBagCelebratesWithOrWithoutAFortuneGod) {
  const ConfigMgr& config = ConfigMgr::Instance();
  const struct {
    const char* earnType;
    int fortuneGod;
    std::string words;
  } cases[] = {
      {RedBagManager::kRoleUp, 0, "晋升为" + config.GetRoleNames().at(player().roleLvl - 1)},
      {RedBagManager::kHouseUp, 2, "获得" + config.GetHouseNames().at(player().houseLvl - 1)},
      {RedBagManager::kCallHero, 3, "获得门客"},
      {RedBagManager::kLevel, 2, ""},
      {RedBagManager::kOnline, 2, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.earnType);
    player().fortuneGodLevel = c.fortuneGod;
    RedBagOpenPanel::Show(RedBagInfo{.earnID = "shown-only", .earnType = c.earnType});
    driver.Wait(1.5);
    ASSERT_NE(Window("RedBagOpenPanel"), nullptr);
    EXPECT_EQ(Window("RedBagOpenPanel")->FindDescendant("talkGroup")->activeInHierarchy(), !c.words.empty());
    if (!c.words.empty()) {
      EXPECT_EQ(Bubble(), "恭喜" + c.words + ",送您一个现金红包!");
      EXPECT_EQ(Figures(), c.fortuneGod > 0 ? 1 : 0);
    }
    if (c.fortuneGod == 0) Snap("flow_cash_bag_bubble_alone");
    Window("RedBagOpenPanel")->Destroy();
    driver.Wait(0.5);
    EXPECT_FALSE(RedBagOpenPanel::isShowing()) << "a window taken away lets the game go on";
  }
}

TEST_F(RankUpBag, WithoutAnAccountTheBalanceViewReadsNoughtAndGivesNoHint) {
  RedBagManager::RedInfo().reset();
  RedBagOpenPanel::Show(std::nullopt);
  driver.Wait(1.5);
  EXPECT_TRUE(driver.Sees("余额: 0.00元"));
  EXPECT_FALSE(Find("cashDescLabel").activeInHierarchy()) << "no grade to speak of";
  driver.Tap("btnClose");
  EXPECT_TRUE(driver.WaitFor([] { return Window("RedBagOpenPanel") == nullptr; }, 3));
  EXPECT_FALSE(RedBagOpenPanel::isShowing());
}

// The reply of a rank-up bag's opening is lost; opened again, the server says it is spent. That says nothing
// of the level's bag that waits behind it, which then opens.
TEST_F(RankUpBag, ARankUpBagSpentOnALostReplyLeavesTheWaitingLevelBagToOpen) {
  RiseAndWaitForTheBag();
  const Task<bool> unlocked = player().SendUnlockLevel(player().level);  // as the next level starts
  ASSERT_TRUE(driver.WaitFor([&] { return !unlocked.pending(); }, 5));
  const std::optional<RedBagInfo> levelBag = player().GetLevelRedBagInfo();
  ASSERT_TRUE(levelBag && levelBag->openType == 0);
  RedBagManager::OnGetRedBag(*levelBag, true, false);  // as its cell is solved: it waits for this window
  driver.Wait(0.5);
  ASSERT_TRUE(RedBagManager::GetBagInfo(RedBagManager::kLevel));

  server().Script({.kind = sandbox::Outcome::Kind::EarlyClose, .route = "game/earn/open_cbag"});
  driver.Tap("btnOpen");
  driver.Wait(3);
  ASSERT_TRUE(Find("openGroup").activeInHierarchy()) << "the client never heard that it opened";
  driver.Tap("btnOpen");  // Again: spent.
  driver.Wait(3);
  EXPECT_TRUE(RedBagManager::GetBagInfo(RedBagManager::kLevel)) << "the level's bag still waits";
  EXPECT_TRUE(player().GetLevelRedBagInfo()) << "and so does the level's record of it";
  EXPECT_EQ(ShownCash(), ServerCash()) << "the balance is read again";

  driver.Tap("btnClose");
  ASSERT_TRUE(driver.WaitFor([this] { return driver.Sees(RedBagOpenPanel::kGiveUpText); }, 2));
  driver.Tap("btnOk");
  ASSERT_TRUE(driver.WaitFor([] { return Find("openGroup").activeInHierarchy(); }, 5)) << "the level's bag";
  driver.Wait(1);
  driver.Tap("btnOpen");
  driver.Wait(3);
  EXPECT_FALSE(RedBagManager::GetBagInfo(RedBagManager::kLevel)) << "opened";
  EXPECT_EQ(ShownCash(), ServerCash());
  EXPECT_TRUE(driver.Sees("余额: " + RedBagManager::Yuan(ServerCash()) + "元"));
}

// A bag opened before the account is known fetches it, rather than making one up without grades that the home
// screen would never replace.
TEST_F(RankUpBag, ABagOpenedWithoutAnAccountFetchesItAndGivesTheHint) {
  RiseAndWaitForTheBag();
  RedBagManager::RedInfo().reset();
  driver.Tap("btnOpen");
  driver.Wait(3);
  ASSERT_TRUE(RedBagManager::RedInfo());
  EXPECT_FALSE(RedBagManager::RedInfo()->grades.empty()) << "the account as the server keeps it";
  EXPECT_EQ(ShownCash(), ServerCash());
  EXPECT_TRUE(Find("cashDescLabel").activeInHierarchy());
  EXPECT_TRUE(driver.Sees("满0.30元可提现"));
  EXPECT_TRUE(driver.Sees("余额: " + RedBagManager::Yuan(ServerCash()) + "元"));
}

// On the way to the wallet the window may be taken away during its close animation; the game goes on.
TEST_F(RankUpBag, AWindowTakenAwayOnItsWayToTheWalletStillLetsTheGameGoOn) {
  RedBagOpenPanel::Show(std::nullopt);
  driver.Wait(1.5);
  driver.TapAt(Find("RedBagOpenPanel").FindDescendant("cashBtn")->worldPosition());
  driver.Frames(1);
  ASSERT_NE(Window("RedBagOpenPanel"), nullptr) << "still closing";
  Window("RedBagOpenPanel")->Destroy();
  driver.Wait(1);
  EXPECT_EQ(Window("RedBagInfoPanel"), nullptr);
  EXPECT_FALSE(RedBagOpenPanel::isShowing());
}

TEST_F(RankUpBag, AGoodWithdrawalBindsWeChatFirstThenShowsInTheHistoryAndTheBalanceAddsUp) {
  ASSERT_NO_FATAL_FAILURE(OpenTwoBagsAndTheWallet());
  ASSERT_FALSE(RedBagManager::RedInfo()->hasWxAuth);

  driver.Tap("立即提现");  // The smallest grade is chosen first.
  driver.Wait(4);
  EXPECT_TRUE(player().isAuth) << "WeChat was bound through the phone";
  EXPECT_TRUE(RedBagManager::RedInfo()->hasWxAuth);
  EXPECT_TRUE(ServerOrders().empty()) << "binding withdraws nothing";
  EXPECT_EQ(ServerCash(), opened);

  server().SetDelay(std::chrono::milliseconds(3000));
  driver.waitsForWork = false;  // The screen goes on while the reply is on its way.
  driver.Tap("立即提现");
  EXPECT_TRUE(driver.WaitFor(
      [] {
        Node* spinner = Window("Waiting");
        return spinner && spinner->FindDescendant("body")->alpha > 0.9f;
      },
      2))
      << "the spinner shows while it is under way";
  Snap("flow_cash_withdrawing");
  driver.waitsForWork = true;
  server().SetDelay(std::chrono::milliseconds(0));
  EXPECT_TRUE(driver.WaitFor([this] { return driver.Sees("提交成功，请等待处理"); }, 5));
  driver.Wait(1);
  EXPECT_EQ(ServerCash(), opened - 30) << "what was opened less what was withdrawn";
  EXPECT_EQ(ShownCash(), opened - 30);
  EXPECT_TRUE(driver.Sees(RedBagManager::Yuan(opened - 30) + "元"));
  const Json orders = ServerOrders();
  ASSERT_EQ(orders.size(), 1U);
  EXPECT_EQ(orders.at(0).value("money", 0), 30);
  const std::vector<nlohmann::json> paid = Tracked("get_pay");
  ASSERT_EQ(paid.size(), 1u) << "binding WeChat submitted nothing";
  EXPECT_EQ(paid[0]["amount"], 30);

  driver.Wait(3);
  driver.Tap("提现记录");
  ASSERT_TRUE(driver.WaitFor([] { return Window("RedBagHistoryPanel") != nullptr; }, 5));
  driver.Wait(1);
  EXPECT_TRUE(driver.Sees("+0.30元"));
  EXPECT_TRUE(driver.Sees("处理中"));
  EXPECT_TRUE(driver.Sees(orders.at(0).value("createTime", std::string("?"))));
  EXPECT_TRUE(driver.Sees("没有更多记录了"));
  EXPECT_FALSE(driver.Sees("还没有提现记录"));
  Snap("flow_cash_history");
  driver.Tap("RedBagHistoryPanel/frame/btnBack");
  driver.Wait(1);
  driver.Tap("RedBagInfoPanel/frame/btnBack");
  EXPECT_TRUE(driver.WaitFor([] { return Window("FinishLayer") != nullptr; }, 10))
      << "the level ends after all";

  Restart();
  EXPECT_EQ(ShownCash(), opened - 30) << "and after a restart";
}

TEST_F(RankUpBag, AWithdrawalWhoseReplyIsLostStandsAndIsNeverSentTwice) {
  ASSERT_NO_FATAL_FAILURE(OpenTwoBagsAndTheWallet());
  driver.Tap("立即提现");  // Binds WeChat.
  driver.Wait(4);
  ASSERT_TRUE(RedBagManager::RedInfo()->hasWxAuth);

  server().Script(
      {.kind = sandbox::Outcome::Kind::Refusal, .route = "game/earn/come_true", .errmsg = "提现繁忙"});
  driver.Tap("立即提现");
  ASSERT_TRUE(driver.WaitFor([this] { return driver.Sees("提现繁忙") && driver.Sees("重 试"); }, 5))
      << "a refusal is the server's to tell, and may be tried again";
  EXPECT_TRUE(ServerOrders().empty());

  server().Script({.kind = sandbox::Outcome::Kind::EarlyClose, .route = "game/earn/come_true"});
  driver.Tap("重 试");
  EXPECT_TRUE(driver.WaitFor([this] { return driver.Sees("提交成功，请等待处理"); }, 8))
      << "the balance, read again, shows that the order stands";
  EXPECT_FALSE(driver.Sees("重 试")) << "so nothing asks to send it again";
  driver.Wait(1);
  ASSERT_EQ(ServerOrders().size(), 1U) << "one order, made before the line dropped";
  EXPECT_EQ(ServerCash(), opened - 30);
  EXPECT_EQ(ShownCash(), opened - 30) << "the wallet shows what the server keeps, not what it hoped";
  EXPECT_TRUE(driver.Sees(RedBagManager::Yuan(opened - 30) + "元"));
  const CashItem* once = nullptr;
  for (Node& option : Find("RedBagInfoPanel").FindDescendant("cashGroup")->children()) {
    const CashItem* item = option.Get<CashItem>();
    if (item && item->info().cash == 30) once = item;
  }
  ASSERT_NE(once, nullptr);
  EXPECT_FALSE(once->info().enable) << "the once-only option is closed now";
}

}  // namespace
}  // namespace game::test
