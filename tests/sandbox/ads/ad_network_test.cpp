#include "sandbox/ads/ad_network.h"

#include "support/window_test.h"

namespace sandbox {
namespace {

// The stand-in network, heard as the game hears it.
class AdNetworkTest : public test::WindowTest {
 protected:
  AdNetworkTest() {
    // The network is made by its member initialiser, which runs before this body, so it is ready
    // to take the listeners.
    for (AdKind kind : {AdKind::Rewarded, AdKind::Interstitial, AdKind::Native}) {
      network->SetListener(kind, [this](const AdReport& report) { heard.push_back(Name(report)); });
    }
  }

  static std::string Name(const AdReport& report) {
    // The names are picked by the numeric value of the notice, so their order must match the order
    // of AdNotice.
    static constexpr const char* kNames[] = {"loaded",         "load failed", "play start", "play end",
                                             "play failed",    "closed",      "reward",     "shown",
                                             "failed to show", "video start", "video end",  "impressed"};
    std::string name = kNames[static_cast<int>(report.notice)];
    // Only the closing of a rewarded ad says whether the reward was earned; an interstitial reads
    // plain "closed".
    if (report.notice == AdNotice::Closed && report.kind == AdKind::Rewarded) {
      name += report.rewarded ? " rewarded" : " unrewarded";
    }
    return name + (report.code.empty() ? "" : " " + report.code);
  }
  std::vector<std::string> Play(AdKind kind, bool closeEarly) {
    heard.clear();
    network->Load(kind, "p");
    driver.Wait(1);
    network->Show(kind, "p");
    driver.Wait(0.5);
    if (closeEarly) driver.Tap("提前关闭");
    // Outlasts a full ad even when it was closed early, so a report that still came after the
    // closing would be heard.
    driver.Wait(AdNetwork::kAdSeconds + 1);
    return heard;
  }

  std::shared_ptr<AdNetwork> network = std::make_shared<AdNetwork>();
  std::vector<std::string> heard;
};

TEST_F(AdNetworkTest, ReportsInTheOrderOfARealNetwork) {
  using testing::ElementsAre;
  EXPECT_THAT(Play(AdKind::Rewarded, false),
              ElementsAre("loaded", "play start", "play end", "reward", "closed rewarded"));
  EXPECT_THAT(Play(AdKind::Rewarded, true), ElementsAre("loaded", "play start", "closed unrewarded"));
  EXPECT_THAT(Play(AdKind::Interstitial, false),
              ElementsAre("loaded", "shown", "video start", "video end", "closed"));
  EXPECT_THAT(Play(AdKind::Interstitial, true), ElementsAre("loaded", "shown", "video start", "closed"));
  EXPECT_THAT(Play(AdKind::Native, false), ElementsAre("loaded", "impressed"));
}

TEST_F(AdNetworkTest, PlaysTheScriptedErrorsAndDelays) {
  using testing::ElementsAre;
  // The failure is due after 5 seconds, so nothing may be heard at 4 and the code must be there at
  // 6.
  network->script(AdKind::Rewarded) = {.loadSeconds = 5, .loadError = "40004"};
  network->Load(AdKind::Rewarded, "p");
  driver.Wait(4);
  EXPECT_TRUE(heard.empty());
  driver.Wait(2);
  EXPECT_THAT(heard, ElementsAre("load failed 40004"));
  EXPECT_FALSE(network->IsReady(AdKind::Rewarded, "p"));

  // Assigning a whole new script also puts the load delay and load error back to their defaults,
  // so this ad loads and fails only when played.
  network->script(AdKind::Rewarded) = {.playError = "2001"};
  EXPECT_THAT(Play(AdKind::Rewarded, false), ElementsAre("loaded", "play failed 2001"));
  // A load that is never answered leaves nothing ready, so the only report comes from Show.
  network->script(AdKind::Interstitial) = {.loadNeverAnswers = true};
  EXPECT_THAT(Play(AdKind::Interstitial, false), ElementsAre("failed to show"));
  EXPECT_FALSE(driver.Sees("演示广告"));
}

}  // namespace
}  // namespace sandbox
