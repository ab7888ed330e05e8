/*
 * Checks the notice that precedes an interstitial, in two forms picked by conf().fullAdReward
 * before it is shown: a plain one whose close button plays the ad, and an offer that pays one
 * energy for it or can be declined. The first fixture needs no ad network, while the second wires
 * the sandbox one and runs the whole path from button to ad card. What happened is read from the
 * panel, from the player's energy, from tracked analytics and, on the device, from log lines.
 */
#include "platform_bridge/ads/full_video_tip_panel.h"

#include "app/ads_wiring.h"
#include "config/config_mgr.h"
#include "data/channel_data.h"
#include "data/init_mark.h"
#include "data/player_data.h"
#include "engine/core/log.h"
#include "framework/events/game_global.h"
#include "platform_bridge/ads/ad_links.h"
#include "platform_bridge/ads/ad_platform_manager.h"
#include "platform_bridge/ads/video_manager.h"
#include "sandbox/ads/ad_network.h"
#include "support/window_test.h"

namespace game {
namespace {

// The notice over the interface's root, off the device, where an interstitial shows at once.
class FullVideoTipPanelTest : public test::WindowTest {
 protected:
  FullVideoTipPanelTest() { TrackHere(); }

  // Points the analytics hook at this fixture. The device fixture calls it again after WireAds, so
  // that this hook is the one in place whatever the wiring has set.
  void TrackHere() {
    AdLinks::Instance().track = [this](const std::string& event, const Json& properties) {
      tracked.push_back(event + " " + properties.dump());
    };
  }

  static OnlineConf& conf() { return ConfigMgr::Instance().GetOnlineConf(); }
  static bool Open() { return root().FindDescendant("FullVideoTipPanel"); }
  // The second of waiting lets the panel open before a test looks for its buttons.
  void Show(bool isFirst) {
    FullVideoTipPanel::Show(isFirst);
    driver.Wait(1);
  }

  std::vector<std::string> tracked;
};

// The same notice on a device, over the stand-in ad network. `heard` is what the game's listener was told.
class FullVideoTipPanelOnDevice : public FullVideoTipPanelTest {
 protected:
  FullVideoTipPanelOnDevice() {
    // The marks are set before the network is wired and VideoManager starts, so both see an online
    // device. Clearing heard comes last, after the wait, so that the log lines of the preloads do
    // not count in a test.
    ChannelData::Init();
    InitMark::Instance().isNativeApp = true;
    InitMark::Instance().hasNetwork = true;
    network = WireAds();
    TrackHere();
    VideoManager::Init();
    driver.Wait(2);  // the preloads
    heard.clear();
  }
  ~FullVideoTipPanelOnDevice() override { AdPlatformManager::Install(nullptr); }

  bool CardUp() const { return driver.Sees("插屏广告"); }

  std::shared_ptr<sandbox::AdNetwork> network;
  std::vector<std::string> heard;

 private:
  // Declared after heard, so it is destroyed before it and the callback cannot write to a vector
  // that is gone.
  const engine::LogCapture listen_{[this](engine::LogLevel, std::string_view line) {
                                     if (!line.starts_with("interstitial ")) return;
                                     // Keeps the text before the first colon, which drops details
                                     // that follow it; a line without a colon is kept whole, as
                                     // find then returns npos.
                                     heard.emplace_back(line.substr(0, line.find(':')));
                                   },
                                   engine::LogCapture::Mode::Overhear};
};

TEST_F(FullVideoTipPanelTest, ThePlainNoticePlaysTheAdWhenClosed) {
  conf().fullAdReward = false;
  Show(false);
  Snap("full_video_notice");
  EXPECT_TRUE(driver.Sees("接下来为您播放一段视频广告，\n看完即可继续闯关。"));
  EXPECT_FALSE(Find("rewardGroup").activeSelf());
  driver.Tap("btnClose");
  driver.Wait(1);
  EXPECT_FALSE(Open());
}

TEST_F(FullVideoTipPanelTest, TheOfferPaysOneEnergyForTheAdOrCanBeDeclined) {
  Show(false);
  Snap("full_video_offer");
  EXPECT_TRUE(driver.Sees("不需要"));
  // Two visible buttons stand 135 to either side of the centre. When Show(true) hides btnReject at
  // the end of this test, btnReward moves to 0.
  EXPECT_EQ(Find("btnReward").anchoredPosition, (Vec2{135, 80}));
  EXPECT_EQ(Find("btnReject").anchoredPosition, (Vec2{-135, 80}));
  const int energy = PlayerData::Instance().energy;
  driver.Tap("btnReward");
  driver.Wait(1);
  EXPECT_FALSE(Open());
  EXPECT_EQ(PlayerData::Instance().energy, energy + 1);

  Show(false);
  driver.Tap("btnReject");
  driver.Wait(1);
  EXPECT_FALSE(Open());
  // Still one more than at the start: the first offer paid, and declining the second added
  // nothing.
  EXPECT_EQ(PlayerData::Instance().energy, energy + 1);
  // Off the device only the player's choice is tracked; the exact match shows that no full_video
  // steps are reported for the ad.
  EXPECT_THAT(tracked, testing::ElementsAre(R"(full_reward_take {"action":"yes"})",
                                            R"(full_reward_take {"action":"no"})"));

  Show(true);
  EXPECT_FALSE(Find("btnReject").activeSelf());
  EXPECT_EQ(Find("btnReward").anchoredPosition, (Vec2{0, 80}));
}

TEST_F(FullVideoTipPanelTest, AnAdThatIsNotShownPaysNothingAndKeepsTheOffer) {
  InitMark::Instance().isNativeApp = true;  // no network has started, so no ad can show
  Show(false);
  const int energy = PlayerData::Instance().energy;
  driver.Tap("btnReward");
  driver.Wait(1);
  EXPECT_TRUE(Open());
  EXPECT_EQ(PlayerData::Instance().energy, energy);
}

TEST_F(FullVideoTipPanelTest, BecomingAMemberClosesItAndTheMembershipButtonFindsAnOffer) {
  Show(false);
  // The purchase succeeds but does not make the player a member, so the notice must stay open: it
  // goes by membership, not by the event's success flag.
  Events().OnPurchaseResult.Raise("energy_pack", true);
  driver.Wait(1);
  EXPECT_TRUE(Open());
  // Pressed before the test sets a membership list or the showLifeVip hook, the button answers
  // with a toast.
  driver.Tap("btnVip");
  EXPECT_TRUE(driver.Sees("会员功能暂未开放，敬请期待"));

  int vipPanels = 0;
  AdLinks::Instance().showLifeVip = [&vipPanels]() -> Task<> {
    ++vipPanels;
    co_return;
  };
  // Without an offer whose basis is "life", the first in the list is taken, here vip_month. Once
  // vip_life is added it wins, although it stands last.
  conf().iap->membership = {{.goodsID = "vip_month", .basis = "month"}, {.goodsID = "vip_year"}};
  EXPECT_EQ(FullVideoTipPanel::GetLifeVIPGoodsID(), "vip_month");
  driver.Wait(1);
  driver.Tap("btnVip");
  EXPECT_EQ(vipPanels, 1);
  conf().iap->membership.push_back({.goodsID = "vip_life", .basis = "life"});
  EXPECT_EQ(FullVideoTipPanel::GetLifeVIPGoodsID(), "vip_life");

  PlayerData::Instance().isForeverMember = true;
  Events().OnRestorePurchaseResult.Raise(true);
  driver.Wait(1);
  EXPECT_FALSE(Open());
  // The panel has closed by now, so a second raise must find nothing of it left to call.
  Events().OnRestorePurchaseResult.Raise(true);
}

TEST_F(FullVideoTipPanelOnDevice, ClosingTheNoticePlaysTheInterstitialAsTheNetworkReportsIt) {
  conf().fullAdReward = false;
  Show(false);
  driver.Tap("btnClose");
  ASSERT_TRUE(driver.WaitFor([&] { return CardUp(); }));
  EXPECT_FALSE(Open());
  // Long enough for the ad to run its full length and close by itself, with a second to spare.
  driver.Wait(sandbox::AdNetwork::kAdSeconds + 1);
  EXPECT_FALSE(CardUp());
  // A load before every show, even with one ready; the next one is loaded after it.
  EXPECT_THAT(heard,
              testing::ElementsAre("interstitial loaded", "interstitial shown", "interstitial video started",
                                   "interstitial video ended", "interstitial closed", "interstitial loaded"));
  EXPECT_THAT(tracked, testing::ElementsAre(R"(full_video {"kind":"pass_level","step":"try"})",
                                            R"(full_video {"kind":"pass_level","step":"success"})"));
}

TEST_F(FullVideoTipPanelOnDevice, TheOfferPaysOnceTheAdHasBeenShownAndMayBeTriedAgain) {
  const int energy = PlayerData::Instance().energy;
  Show(false);
  // The scripted error stays in force until it is reset, so the first attempt fails and the second
  // can succeed on the same open panel.
  network->script(sandbox::AdKind::Interstitial).playError = "5005";
  driver.Tap("btnReward");
  driver.Wait(2);
  EXPECT_TRUE(Open());
  EXPECT_FALSE(CardUp());
  EXPECT_EQ(PlayerData::Instance().energy, energy);

  network->script(sandbox::AdKind::Interstitial).playError.reset();
  driver.Tap("btnReward");
  ASSERT_TRUE(driver.WaitFor([&] { return CardUp(); }));
  EXPECT_EQ(PlayerData::Instance().energy, energy) << "nothing before the ad has been shown";
  // Closing early still pays: an interstitial has to be shown, not watched to its end as a
  // rewarded video must be.
  driver.Tap("提前关闭");
  ASSERT_TRUE(driver.WaitFor([&] { return !Open(); }));
  EXPECT_EQ(PlayerData::Instance().energy, energy + 1);
  EXPECT_THAT(heard, testing::Contains("interstitial failed to show"));
}

}  // namespace
}  // namespace game
