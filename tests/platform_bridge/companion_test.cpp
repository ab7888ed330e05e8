#include "sandbox/companion/companion.h"

#include "data/init_mark.h"
#include "data/player_data.h"
#include "framework/dialogs/update_notice_panel.h"
#include "framework/events/game_global.h"
#include "launcher/bootstrap/bootstrap.h"
#include "net/login/app_login_manager.h"
#include "platform_bridge/bridge_links.h"
#include "platform_bridge/native_callback.h"
#include "platform_bridge/native_interface.h"
#include "support/game_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// The real game over the companion stand-in, logged in as the phone would log in.
class CompanionTest : public test::GameTest {
 protected:
  CompanionTest() {
    driver.Wait(3);
    LogInAsPhone();
  }

  // Needed after every start of the game, since it marks the app as a native Android one before
  // the login is tried. The purchase listener is tied to the current root, so it is added here too
  // and not once in the constructor.
  void LogInAsPhone() {
    InitMark& mark = InitMark::Instance();
    mark.isNativeApp = mark.isAndroid = true;
    AppLoginManager::TryCallServer(PlayerData::Instance().uid == 0);
    driver.Wait(3);
    Events().OnPurchaseResult.Add(
        &root(), [this](const std::string& goods, bool success) { purchases.emplace_back(goods, success); });
  }

  // The server's count, as the client learns it.
  int ServerEnergy() {
    AppLoginManager::TrySyncKeyInfo();
    // The sync is answered later; reading the energy at once would give the value from before it.
    driver.Wait(1);
    return PlayerData::Instance().energy;
  }

  int ServerDiamonds() {
    AppLoginManager::TrySyncKeyInfo();
    driver.Wait(1);
    return PlayerData::Instance().diamond;
  }

  // The game asks how to pay before the companion's sheet opens.
  void ChoosePayment() {
    driver.Until("选择支付方式");
    driver.Wait(0.5);
    driver.Tap("btnSure");
    driver.Until("不会扣款");
  }

  std::vector<std::pair<std::string, bool>> purchases;
};

TEST_F(CompanionTest, TheAccountIdStaysTheSameAcrossRestarts) {
  const std::string first = InitMark::Instance().userId;
  EXPECT_THAT(first, StartsWith("device-"));
  EXPECT_TRUE(InitMark::Instance().isSDKLogin);
  const int uid = PlayerData::Instance().uid;
  EXPECT_NE(uid, 0);
  EXPECT_FALSE(NativeInterface::ReqIsHaveRecord()) << "a new phone holds no record of a player";

  // Starting the game again stands for a restart of the app on the same phone: the account must
  // come back, and the phone now holds the record it lacked above.
  StartGame();
  driver.Wait(3);
  LogInAsPhone();
  EXPECT_EQ(InitMark::Instance().userId, first);
  EXPECT_EQ(PlayerData::Instance().uid, uid);
  EXPECT_TRUE(NativeInterface::ReqIsHaveRecord());
}

TEST_F(CompanionTest, ACancelledPurchaseFailsAndChangesNothing) {
  const int energy = ServerEnergy();
  NativeInterface::StartPurchase("energy_small");
  ChoosePayment();
  driver.Tap("btnCancel");
  driver.Wait(1);
  // The list must match exactly, so a second result for the same purchase would fail as well.
  EXPECT_THAT(purchases, ElementsAre(std::pair<std::string, bool>("energy_small", false)));
  EXPECT_EQ(ServerEnergy(), energy);
}

TEST_F(CompanionTest, AConfirmedPurchaseIsCreditedOnTheServerBeforeItSucceeds) {
  const int energy = ServerEnergy();
  NativeInterface::StartPurchase("energy_small");
  ChoosePayment();
  EXPECT_TRUE(driver.Sees("体力×30  ¥6"));
  driver.Wait(1);
  Snap("companion_purchase_sheet");
  driver.Tap("btnConfirm");
  driver.Wait(1);
  // Success has been reported by now, and the sync on the next line finds the 30 points in the
  // server's own count.
  EXPECT_THAT(purchases, ElementsAre(std::pair<std::string, bool>("energy_small", true)));
  EXPECT_EQ(ServerEnergy(), energy + 30);
  EXPECT_EQ(root().FindDescendant("PurchaseSheet"), nullptr);
}

TEST_F(CompanionTest, GoodsTheShopDoesNotSellAreNotDeliveredAndFail) {
  NativeInterface::StartPurchase("no_such_goods");
  // Unknown goods still get the chooser and the sheet. The failure comes only after the
  // confirmation.
  ChoosePayment();
  driver.Tap("btnConfirm");
  driver.Wait(1);
  EXPECT_THAT(purchases, ElementsAre(std::pair<std::string, bool>("no_such_goods", false)));
}

TEST_F(CompanionTest, ARestoreAnswersOnALaterFrame) {
  std::vector<bool> restores;
  Events().OnRestorePurchaseResult.Add(&root(), [&restores](bool success) { restores.push_back(success); });
  NativeInterface::RestorePurchase();
  // Nothing may arrive inside the call itself, so a caller can still set up its waiting state
  // after asking for the restore.
  EXPECT_THAT(restores, IsEmpty());
  driver.Wait(1);  // the answer, then the key data that it brings
  EXPECT_THAT(restores, ElementsAre(true));
}

// The start-up asks for the verification and nobody fills the phone's form in; the settings' button does.
TEST_F(CompanionTest, RealNameVerificationRewardsOnceAndFliesOnlyToAHomeScreen) {
  EXPECT_FALSE(InitMark::Instance().isRealName);
  const int before = ServerDiamonds();
  NativeInterface::showRealNameView();
  driver.Wait(2);
  EXPECT_TRUE(InitMark::Instance().isRealName);
  const int rewarded = ServerDiamonds();
  EXPECT_GT(rewarded, before) << "the verification was rewarded";
  // Both ways of asking are tried on the verified account, and neither may bring a second reward.
  NativeInterface::tryStartRealNameAuth();
  NativeInterface::showRealNameView();
  driver.Wait(2);
  EXPECT_EQ(ServerDiamonds(), rewarded) << "already verified, so nothing more";

  std::vector<bool> flights;
  // Takes the place of the game's own reward display and keeps just the second argument, which
  // tells whether the reward flies.
  BridgeLinks::Instance().showRealNameReward = [&flights](int, bool fly) -> Task<> {
    flights.push_back(fly);
    co_return;
  };
  for (const bool home : {false, true}) {
    // Captured by value, because the link stays set after this round's variable is gone.
    BridgeLinks::Instance().homeShown = [home] { return home; };
    // Clearing the client's mark makes the message arrive as if for an unverified player. The
    // server still remembers the account, so the display runs twice while the diamonds stay as
    // they were.
    InitMark::Instance().isRealName = false;
    NativeCallback::Deliver("RealNameShow", "true");
    driver.Wait(2);
  }
  EXPECT_THAT(flights, ElementsAre(false, true));
  EXPECT_EQ(ServerDiamonds(), rewarded) << "the server rewards an account once";
}

TEST_F(CompanionTest, TheStandInAnswersWhatTheGameWaitsOn) {
  std::vector<bool> answers;
  NativeInterface::CheckPermission([&answers](bool granted) { answers.push_back(granted); });
  NativeInterface::wechatUrlShare("http://x", "t", "d", 0,
                                  [&answers](bool shared) { answers.push_back(shared); });
  driver.Frames(1);
  EXPECT_THAT(answers, ElementsAre(true, true));
  EXPECT_EQ(NativeInterface::getChannel(), "pubtest");
  EXPECT_TRUE(NativeInterface::IsWxAppInstalled());

  const Task<bool> bound = AppLoginManager::WechatLogin();
  driver.Wait(3);
  // The result may be read only from a finished task, so the test stops here if the login is still
  // waiting.
  ASSERT_TRUE(bound.done());
  EXPECT_TRUE(bound.result());
  EXPECT_TRUE(PlayerData::Instance().isAuth);
}

// The desktop has no app market: the notice's button starts the game again, and the start takes the new
// release, so the notice that cannot be dismissed leaves no player stuck.
TEST_F(CompanionTest, TheUpdateNoticeTakesTheNewVersionByStartingAgain) {
  UpdateNoticePanel::Show();
  driver.Wait(0.7);
  ASSERT_TRUE(driver.Sees("游戏需要更新以保证正常体验"));
  EXPECT_FALSE(engine().quitRequested());
  driver.Tap("confirmBtn");
  EXPECT_TRUE(engine().quitRequested());
  // A quit request alone would just close the game; this second flag is what asks for the new
  // start.
  EXPECT_TRUE(restart_requested());
}

// The same game started with no platform, which leaves the bridge without a companion.
class NoPlatformTest : public test::GameTest {
 protected:
  NoPlatformTest() : GameTest({.platform = Platform::None}) {}
};

TEST_F(NoPlatformTest, LeavesTheBridgeWithoutACompanion) { EXPECT_FALSE(NativeInterface::HasCompanion()); }

// With nothing to update through, the notice can be closed.
TEST_F(NoPlatformTest, TheUpdateNoticeCanBeClosed) {
  driver.Wait(3);
  UpdateNoticePanel::Show();
  driver.Wait(0.7);
  ASSERT_TRUE(driver.Sees("游戏需要更新以保证正常体验"));
  Snap("update_notice_closable");
  driver.Tap("confirmBtn");
  driver.Wait(0.5);
  EXPECT_TRUE(driver.Sees("游戏需要更新以保证正常体验")) << "the button takes nobody anywhere";
  driver.Tap("closeBtn");
  driver.Wait(1);
  EXPECT_FALSE(driver.Sees("游戏需要更新以保证正常体验"));
  EXPECT_FALSE(engine().quitRequested());
}

}  // namespace
}  // namespace game
