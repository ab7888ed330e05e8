/*
 * Drives AdPlatformManager's static calls over a ScriptedAds network that never answers by itself.
 * A test starts a show, raises the listener reports by hand as the network would, and reads the
 * answer as text: "true", "false", "0" or an error code. The waits between reports give the
 * pending task frames in which to take them up. The manager's state is static, so the fixture
 * installs a new network for each test and takes it out afterwards.
 */
#include "platform_bridge/ads/ad_platform_manager.h"

#include "platform_bridge/ads/scripted_ads.h"
#include "support/framework_test.h"

namespace game {
namespace {

using testing::ElementsAre;

class AdPlatformManagerTest : public test::FrameworkTest {
 protected:
  AdPlatformManagerTest() {
    // The test keeps its own pointer because it raises reports through the listeners stored there
    // and reads the calls noted there.
    sdk = std::make_shared<test::ScriptedAds>();
    AdPlatformManager::Install(sdk);
  }
  ~AdPlatformManagerTest() override { AdPlatformManager::Install(nullptr); }

  // A rewarded video that the network has ready, shown and pending.
  Task<std::string> ShowReadyVideo() {
    // With this entry the show skips its load and goes straight to the network; the wait lets that
    // happen before a test raises its first report.
    sdk->ready = {"video r"};
    Task<std::string> shown = AdPlatformManager::showVideo("r");
    driver.Wait(0.1);
    return shown;
  }

  std::shared_ptr<test::ScriptedAds> sdk;
};

TEST_F(AdPlatformManagerTest, ARewardedVideoPaysOnlyForItsEnd) {
  // What the network reports after the show, and what the show answers.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"start", "end", "closed"}, "true"}, {{"start", "closed"}, "0"},
      {{"start", "reward", "closed"}, "0"}, {{"start", "end", "resume"}, "true"},
      {{"start", "resume"}, "false"},       {{"start", "fail"}, "40004"},
  };
  // Only a reported end makes the answer "true", whether a close or onResume then finishes the
  // show. Without it a close answers "0", even after onReward and with the close's own flag true,
  // and a resume answers "false". A failure hands back its code.
  for (const auto& [reports, expected] : cases) {
    // The rows share one manager, so an end remembered from the first row would wrongly turn the
    // second row's "0" into "true".
    const Task<std::string> shown = ShowReadyVideo();
    for (const std::string& report : reports) {
      if (report == "start") sdk->video->onRewardedVideoAdPlayStart("r");
      if (report == "end") sdk->video->onRewardedVideoAdPlayEnd("r");
      if (report == "reward") sdk->video->onReward("r");
      if (report == "closed") sdk->video->onRewardedVideoAdPlayClosed("r", true);
      if (report == "fail") sdk->video->onRewardedVideoAdPlayFail("r", "40004", "offline");
      if (report == "resume") AdPlatformManager::onResume();
      driver.Wait(0.1);
    }
    EXPECT_EQ(Await(shown), expected) << testing::PrintToString(reports);
  }
}

TEST_F(AdPlatformManagerTest, ALateLoadedNeverEndsAShowAndTheShowLoadsTheNextOne) {
  const Task<std::string> shown = ShowReadyVideo();
  // This report belongs to a load, so a show that waits for its close must not take it as an
  // answer.
  sdk->video->onRewardedVideoAdLoaded("r");
  driver.Wait(1);
  EXPECT_TRUE(shown.pending());
  sdk->video->onRewardedVideoAdPlayClosed("r", false);
  EXPECT_EQ(Await(shown), "0");
  // Nothing is loaded before the show because the video was ready; the load is for the next one,
  // with pubtest as the channel in its extras.
  EXPECT_THAT(sdk->calls, ElementsAre("show video r", "load video r pubtest"));
}

TEST_F(AdPlatformManagerTest, ALoadThatNeverAnswersTimesOutAndAFailedOneShowsNothing) {
  const Task<std::string> loading = AdPlatformManager::showVideo("r");
  // One second short of the limit the load is still pending; the two seconds below carry it one
  // second past.
  driver.Wait(AdPlatformManager::kLoadTimeoutSeconds - 1);
  EXPECT_TRUE(loading.pending());
  sdk->video->onRewardedVideoAdPlayEnd("r");  // not a load's answer
  driver.Wait(2);
  EXPECT_EQ(loading.result(), AdPlatformManager::kLoadTimedOut);

  const Task<std::string> failing = AdPlatformManager::showVideo("r");
  sdk->video->onRewardedVideoAdLoadFail("r", "1003", "none to show");
  EXPECT_EQ(Await(failing), "1003");
  // Two loads and no show: neither the load that timed out nor the one that failed goes on to show
  // anything.
  EXPECT_THAT(sdk->calls, ElementsAre("load video r pubtest", "load video r pubtest"));
}

TEST_F(AdPlatformManagerTest, AnInterstitialAlwaysLoadsFirstAndEndsWithItsClose) {
  sdk->ready = {"interstitial i"};
  const Task<std::string> shown = AdPlatformManager::showInterstitialAd("i");
  // No frame has run yet, so the load is requested inside the call itself, although the ad is
  // already marked ready.
  EXPECT_THAT(sdk->calls, ElementsAre("load interstitial i"));
  sdk->interstitial->onInterstitialAdLoad("i");
  driver.Wait(0.1);
  sdk->interstitial->onInterstitialAdShow("i");
  // A load report that arrives while the ad is up must not end the show; only the close below
  // does.
  sdk->interstitial->onInterstitialAdLoad("i");
  driver.Wait(0.1);
  EXPECT_TRUE(shown.pending());
  sdk->interstitial->onInterstitialAdClose("i");
  EXPECT_EQ(Await(shown), "true");

  const Task<std::string> refused = AdPlatformManager::showInterstitialAd("i");
  sdk->interstitial->onInterstitialAdLoad("i");
  driver.Wait(0.1);
  sdk->interstitial->onInterstitialAdFailedToShow("i");
  // A refused show answers plain "false", as its report carries no code, while the failed load
  // below answers with its code.
  EXPECT_EQ(Await(refused), "false");

  const Task<std::string> unloaded = AdPlatformManager::showInterstitialAd("i");
  sdk->interstitial->onInterstitialAdLoadFail("i", "2001", "no fill");
  EXPECT_EQ(Await(unloaded), "2001");
  // Three attempts make two shows, because the last one stops at its failed load.
  EXPECT_EQ(std::ranges::count(sdk->calls, "show interstitial i"), 2);
}

TEST_F(AdPlatformManagerTest, ANativeAdRendersOnlyIntoAnOpenSlot) {
  // Nothing has been rendered, so hiding must not reach the network; the empty call list below
  // confirms it.
  AdPlatformManager::hideNativeAd("n");
  sdk->ready = {"native n"};
  EXPECT_EQ(Await(AdPlatformManager::showNativeAd("n", {})), "true");
  EXPECT_TRUE(sdk->calls.empty());

  // isNativeAvailable returns a reference to the flag itself, and setting it opens the slot. While
  // it was closed, the show answered "true" without rendering.
  AdPlatformManager::isNativeAvailable() = true;
  const Task<std::string> shown = AdPlatformManager::showNativeAd("n", {});
  sdk->native->onAdLoaded("n");  // a load's answer does not end a render
  driver.Wait(0.1);
  EXPECT_TRUE(shown.pending());
  sdk->native->onAdImpressed("n");
  // An ad that was rendered and seen answers "false" here, so this text does not say whether an ad
  // appeared.
  EXPECT_EQ(Await(shown), "false");
  AdPlatformManager::hideNativeAd("n");
  EXPECT_THAT(sdk->calls, ElementsAre("render native n", "load native n", "clean native n"));
}

TEST_F(AdPlatformManagerTest, WithoutANetworkEverythingAnswersFalse) {
  AdPlatformManager::Install(nullptr);
  EXPECT_EQ(Await(AdPlatformManager::showVideo("r")), "false");
  EXPECT_EQ(Await(AdPlatformManager::showInterstitialAd("i")), "false");
  EXPECT_FALSE(AdPlatformManager::isReady("r"));
  // Resuming with no network and no show pending must simply return.
  AdPlatformManager::onResume();
}

}  // namespace
}  // namespace game
