#include "platform_bridge/ads/advertiser_controller.h"

#include <nlohmann/json.hpp>

#include "config/config_mgr.h"
#include "data/init_mark.h"
#include "data/player_data.h"
#include "engine/engine.h"
#include "framework/events/game_global.h"
#include "framework/time/time_util.h"
#include "platform_bridge/ads/ad_links.h"
#include "support/window_test.h"

namespace game {
namespace {

// The pacing on the interface's root, online, with a player at level 10 who has energy and hints.
class AdvertiserControllerTest : public test::WindowTest {
 protected:
  AdvertiserControllerTest() : pacing(UIRoot::instance()->node().Add<AdvertiserController>()) {
    InitMark::Instance().hasNetwork = true;
    player().level = 10;
    player().energy = 5;
    player().tipCnt = 3;
    AdLinks::Instance().showBox = [this](BoxOffer offer) -> Task<> {
      boxes.push_back(offer.viceTitleText + " " + offer.videoType);
      co_return;
    };
    AdLinks::Instance().track = [this](const std::string& event, const Json& properties) {
      if (event == "box") appeared.push_back(properties.dump());
    };
  }

  static PlayerData& player() { return PlayerData::Instance(); }
  static OnlineConf& conf() { return ConfigMgr::Instance().GetOnlineConf(); }
  static bool NoticeOpen() { return root().FindDescendant("FullVideoTipPanel"); }
  // Finishes a level and answers whether the notice opened after it.
  bool Finish() {
    Events().OnFinishOneLevel.Raise();
    driver.Wait(1);
    const bool open = NoticeOpen();
    if (open) root().FindDescendant("FullVideoTipPanel")->Destroy();
    driver.Wait(0.1);
    return open;
  }

  AdvertiserController& pacing;
  std::vector<std::string> boxes;
  // The analytics of each box as it appears.
  std::vector<std::string> appeared;
};

TEST_F(AdvertiserControllerTest, TheNoticeOpensAfterEverySecondCountedLevel) {
  std::vector<bool> opened;
  opened.reserve(4);
  for (int i = 0; i < 4; ++i) opened.push_back(Finish());
  EXPECT_THAT(opened, testing::ElementsAre(false, true, false, true));
  const std::string opened_at =
      Engine::Instance().preferences().GetString(AdvertiserController::kLastFullVideoTime);
  EXPECT_NEAR(std::stoll(opened_at), TimeUtil::ServerTime(), 3);

  // Levels that do not count: too early, no energy, a member, endless energy, offline.
  const std::vector<std::function<void()>> uncounted = {
      [] { player().level = 3; }, [] { player().energy = 0; }, [] { player().isForeverMember = true; },
      [] { player().energy = 100000; }, [] { InitMark::Instance().hasNetwork = false; }};
  for (const auto& make : uncounted) {
    make();
    EXPECT_FALSE(Finish() || Finish());
    player().isForeverMember = false;
    player().level = 10;
    player().energy = 5;
    player().tipCnt = 3;
    InitMark::Instance().hasNetwork = true;
  }
  EXPECT_EQ(pacing.FullStep, 0);
  EXPECT_EQ(pacing.levelPass, 14);
}

TEST_F(AdvertiserControllerTest, TheEnergyBoxComesOnceADayToAPlayerDownToOne) {
  player().energy = 1;
  EXPECT_FALSE(Finish());
  EXPECT_TRUE(boxes.empty());

  // With nothing to show a box on, none is offered and the day's box stays.
  conf().openEnergyBox = "true";
  const auto show = std::exchange(AdLinks::Instance().showBox, nullptr);
  Finish();
  EXPECT_EQ(Engine::Instance().preferences().GetString(AdvertiserController::kLastEnergyBoxTime), "");
  AdLinks::Instance().showBox = show;

  EXPECT_FALSE(Finish());
  EXPECT_THAT(boxes, testing::ElementsAre("体力x2 DoubleEnergyReward"));
  EXPECT_THAT(appeared, testing::ElementsAre(R"({"kind":"energy","step":"appear"})"));
  // That level still counted, so the next one without a box brings the notice.
  EXPECT_TRUE(Finish());
  EXPECT_EQ(boxes.size(), 1u);

  Engine::Instance().preferences().SetString(AdvertiserController::kLastEnergyBoxTime,
                                             std::to_string(TimeUtil::ServerTime() - 86400));
  Finish();
  EXPECT_EQ(boxes.size(), 2u);
}

TEST_F(AdvertiserControllerTest, TheHintBoxWaitsForTheFifthLevelAndAnEmptyHandWithoutAVideoHint) {
  conf().openTipBox = "true";
  player().tipCnt = 0;
  for (int i = 0; i < 4; ++i) Finish();
  EXPECT_TRUE(boxes.empty());
  Finish();
  EXPECT_THAT(boxes, testing::ElementsAre("提示x1 DoubleTipReward"));
  EXPECT_THAT(appeared, testing::ElementsAre(R"({"kind":"tip","step":"appear"})"));

  Engine::Instance().preferences().DeleteKey(AdvertiserController::kLastTipBoxTime);
  Events().OnTipAdvertisementShowed.Raise();
  Finish();
  EXPECT_EQ(boxes.size(), 1u);
}

TEST_F(AdvertiserControllerTest, UnlockingALevelPlaysAnInterstitialOnlyFromTheForcedLevel) {
  InitMark::Instance().isNativeApp = true;  // so that a played one would need the network, which is absent
  EXPECT_FALSE(pacing.TryForceFullAd().result());
  conf().forceFullAdStep = 10;
  Events().OnUnlockOneLevel.Raise();
  InitMark::Instance().isNativeApp = false;
  EXPECT_TRUE(pacing.TryForceFullAd().result());
  player().level = 9;
  EXPECT_FALSE(pacing.TryForceFullAd().result());
}

}  // namespace
}  // namespace game
