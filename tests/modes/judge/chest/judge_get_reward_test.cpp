/*
 * Plays the reward chest of a won judge game against the sandbox server, after checking the grant
 * arithmetic by itself. The fixture logs in, starts a game, marks it won and pulls, so that the
 * balance it notes is the server's. The tests then build the chest from its layout, wait until its
 * buttons are bound and tap one of them. Where a reward is due they empty the popup and check the
 * balance twice: as the device counted it, and after another pull as the server keeps it.
 */
#include "modes/judge/chest/judge_get_reward.h"

#include "config/config_mgr.h"
#include "data/init_mark.h"
#include "data/player_data.h"
#include "engine/layout/layout.h"
#include "engine/scene/field_types.h"
#include "flows/start_up_fixture.h"
#include "framework/windows/ui_root.h"
#include "modes/judge/chest/judge_chest_rules.h"
#include "modes/judge/state/judge_data.h"
#include "net/login/app_login_manager.h"
#include "platform_bridge/ads/video_manager.h"
#include "rewards/collection/scratch/chip_receive_layer.h"
#include "rewards/popup/item_receive_layer.h"
#include "sandbox/game_server.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {
namespace {

using Popup = std::vector<std::pair<ItemType, int>>;

// What the player gets, what the device adds itself and what it reports: the server pays the base of a won
// game on its own, so the chest's share and the server's make the multiple exactly.
TEST(JudgeChestRules, TheChestAddsAndReportsOnlyWhatTheServerDoesNotPay) {
  // With a base of 20 the multiples are 1, 2, 2 and 4. A member's video opening shows 80, of which
  // the server pays 20 itself, so 60 are left for the device to add and for the reports to cover.
  struct Case {
    bool isVideo, isVip;
    int shown, added;
    // What the server counts from the reports: a member's video report counts twice.
    int counted;
  };
  for (const Case c : {Case{false, false, 20, 0, 0}, Case{true, false, 40, 20, 20},
                       Case{false, true, 40, 20, 20}, Case{true, true, 80, 60, 60}}) {
    // The bases are 2 energy and 20 diamonds, which is why each energy figure is expected at a
    // tenth of the diamonds.
    const judge::ChestGrant grant = judge::ChestReward(2, 20, c.isVideo, c.isVip);
    EXPECT_EQ(grant.diamonds, c.shown);
    EXPECT_EQ(grant.energy, c.shown / 10);
    EXPECT_EQ(grant.addedDiamonds, c.added);
    EXPECT_EQ(grant.addedEnergy, c.added / 10);
    int counted = 0;
    for (const judge::ChestReport& report : grant.reports) {
      // Only diamond reports are summed. The split between reports is left open: for the 60 of a
      // member's video, a video report of 20 counting 40 and a plain one of 20 would do.
      if (report.type == "diamond") counted += report.num * (report.isVideo && c.isVip ? 2 : 1);
    }
    EXPECT_EQ(counted, c.counted) << c.isVideo << c.isVip;
    EXPECT_EQ(20 + counted, c.shown) << "with the server's own pay, exactly what the popup shows";
  }
}

// The real game logged in on its own server, with a judge game won and its reward not collected yet.
class JudgeChest : public test::StartUpTest {
 protected:
  JudgeChest() {
    Start();
    EXPECT_TRUE(driver.WaitFor([] { return player().uid != 0 && VideoManager::isInited(); }, 30));
    driver.Wait(2);
    const Task<bool> started = JudgeData::Ins().startGame();
    EXPECT_TRUE(driver.WaitFor([&] { return !started.pending(); }, 10) && started.result());
    // The game counts as won without a question being played. StartTime stays set from the start,
    // and the tests read it as the sign that the reward is still to be collected.
    JudgeData::Ins().CorrectCnt = JudgeData::kQuestionCount;
    // The pull comes before the balance is noted, so a later pull cannot bring in an older
    // difference and blur the sums.
    Pull();
    diamonds = player().diamond;
  }

  static PlayerData& player() { return PlayerData::Instance(); }
  // ASSERT_TRUE needs a function returning void, and when it fails it leaves only Pull; the
  // calling test goes on.
  void Pull() {
    const Task<> pull = AppLoginManager::TrySyncKeyInfo();
    ASSERT_TRUE(driver.WaitFor([&pull] { return !pull.pending(); }, 10));
  }
  JudgeGetReward& ShowChest() {
    Node& gameUI = *UIRoot::instance()->gameUI;
    const std::string path = std::string("UI/") + JudgeGetReward::kLayout;
    JudgeGetReward& chest = engine::FieldType<engine::LayoutPtr>::Parse(path, gameUI)
                                ->Instantiate(gameUI)
                                .Require<JudgeGetReward>();
    // The callback counts how often the chest tells its window to move on. The chest is returned
    // while it is still coming in, so callers wait for its buttons before a tap can work.
    chest.UpdateInfo([this] { ++windowUpdates; });
    driver.Frames();
    return chest;
  }
  // Takes every entry of the reward popup; answers them as kind and count.
  Popup TakePopup() {
    Popup seen;
    EXPECT_TRUE(driver.WaitFor([] { return ItemReceiveLayer::instance() != nullptr; }, 30)) << "no popup";
    // The limit of four ends the loop if the popup never closes; the wait below it then fails
    // instead of the test hanging.
    for (int entry = 0; entry < 4 && ItemReceiveLayer::instance(); ++entry) {
      EXPECT_TRUE(driver.WaitFor([] { return ItemReceiveLayer::instance()->currentReward() != nullptr; }, 5));
      driver.Wait(1);
      // This refers into the current entry, so its kind and count are copied before the tap moves
      // the popup on.
      const ItemNode& shown = ItemReceiveLayer::instance()->currentReward()->node;
      seen.emplace_back(shown.type, shown.count);
      EXPECT_FALSE(ItemReceiveLayer::instance()->currentReward()->showDouble);
      driver.Tap("btnNormal");
    }
    EXPECT_TRUE(driver.WaitFor([] { return ItemReceiveLayer::instance() == nullptr; }, 10));
    driver.Wait(2);  // the popup's pull
    return seen;
  }
  static bool Shown(const std::string& name) { return Find(name).activeInHierarchy(); }

  int diamonds = 0;
  int windowUpdates = 0;
};

TEST_F(JudgeChest, TheChestOpensOnlyOnceItIsUpAndPaysTheBaseOnceWithTheStoryChip) {
  JudgeGetReward& chest = ShowChest();
  EXPECT_FALSE(chest.buttonsBound());
  // About 0.3 seconds in, the buttons are not bound yet and the game must stay uncollected; a
  // second later the same tap works.
  driver.Tap("OpenBtn");
  driver.Wait(0.3);
  EXPECT_NE(JudgeData::Ins().StartTime, 0) << "a tap while the chest comes in does nothing";
  driver.Wait(1);
  ASSERT_TRUE(chest.buttonsBound());
  EXPECT_TRUE(driver.Sees("翻倍x2"));
  EXPECT_EQ(Shown("bubbleVIPTip"), ConfigMgr::Instance().GetOnlineConf().isVIPOpen());
  Snap("judge_chest");

  driver.Tap("OpenBtn");
  EXPECT_FALSE(chest.buttonsBound()) << "a second tap finds nothing to open";
  EXPECT_EQ(TakePopup(), (Popup{{ItemType::Energy, 2}, {ItemType::Diamond, 20}}));
  EXPECT_EQ(JudgeData::Ins().StartTime, 0) << "the game is finished";
  EXPECT_EQ(windowUpdates, 1);
  // The device has added the server's 20 to its own count before any pull. If the chest reported
  // the base as well, the pull below would show more than 20.
  EXPECT_EQ(player().diamond, diamonds + 20);
  EXPECT_TRUE(driver.WaitFor([] { return root().GetInChildren<ChipReceiveLayer>(Among::All) != nullptr; }, 5))
      << "the server's story chip, on its scratch card";
  Pull();
  EXPECT_EQ(player().diamond, diamonds + 20) << "the server's count: paid once";
  EXPECT_EQ(TakeFailures(), 0);
}

TEST_F(JudgeChest, AMembersVideoOpeningGivesFourTimesTheBaseAndTheServerKeepsJustThat) {
  // The purchase is credited on the server alone, so the device learns of the membership by the
  // pull. The balance is noted again afterwards to keep whatever the purchase changed out of the
  // chest's sum.
  ASSERT_TRUE(app->localServer()->CreditPurchase(InitMark::Instance().userId, "vip_life"));
  Pull();
  ASSERT_TRUE(player().IsVIP());
  diamonds = player().diamond;
  JudgeGetReward& chest = ShowChest();
  driver.Wait(1.5);
  EXPECT_TRUE(driver.Sees("翻倍x4"));
  EXPECT_FALSE(Shown("bubbleVIPTip"));
  Snap("judge_chest_member");

  driver.Tap("DoubleBtn");
  EXPECT_FALSE(chest.buttonsBound());
  // Four times the bases of 2 and 20. The popup's long wait also covers the video, which plays to
  // its end here.
  EXPECT_EQ(TakePopup(), (Popup{{ItemType::Energy, 8}, {ItemType::Diamond, 80}}));
  EXPECT_EQ(player().diamond, diamonds + 80);
  Pull();
  EXPECT_EQ(player().diamond, diamonds + 80);
}

TEST_F(JudgeChest, AVideoClosedEarlyOpensNothingAndAGameTheWindowCollectedGrantsNothing) {
  JudgeGetReward& chest = ShowChest();
  driver.Wait(1.5);
  driver.Tap("DoubleBtn");
  ASSERT_TRUE(driver.WaitFor([&] { return driver.Sees("演示广告"); }, 10));
  driver.Tap("提前关闭");
  ASSERT_TRUE(driver.WaitFor([&] { return chest.buttonsBound(); }, 10)) << "the buttons come back";
  EXPECT_NE(JudgeData::Ins().StartTime, 0);

  // This collects the game past the chest, as the window can. The chest is still up with live
  // buttons, but its tap now finds no game to pay.
  const Task<int> collected = JudgeData::Ins().finishGame(true, 30);
  ASSERT_TRUE(driver.WaitFor([&] { return !collected.pending(); }, 10));
  driver.Tap("OpenBtn");
  // A popup that must not appear cannot be waited for, so a fixed time is given to it.
  driver.Wait(2);
  EXPECT_EQ(ItemReceiveLayer::instance(), nullptr);
  EXPECT_EQ(windowUpdates, 1) << "the window moves on";
  Pull();
  EXPECT_EQ(player().diamond, diamonds + 20) << "only the window's own way paid";
}

}  // namespace
}  // namespace game
