/*
 * Plays rewarded videos and interstitials through VideoManager over the sandbox network, and
 * checks what follows from each: the answer, the daily count, the reward event, toasts, analytics
 * steps and the music. The fixture makes the game an online device, wires the network, then starts
 * VideoManager and waits for its preloads; tests script the network's errors or tap the ad's card.
 * The daily count is kept in preferences as one text, the count and the server time in seconds
 * joined by an underscore.
 */
#include "platform_bridge/ads/video_manager.h"

#include "app/ads_wiring.h"
#include "config/config_mgr.h"
#include "data/channel_data.h"
#include "data/init_mark.h"
#include "data/player_data.h"
#include "engine/engine.h"
#include "framework/events/game_global.h"
#include "framework/sound/sound_effect_manager.h"
#include "framework/time/time_util.h"
#include "platform_bridge/ads/ad_links.h"
#include "platform_bridge/ads/ad_platform_manager.h"
#include "platform_bridge/ads/video_type.h"
#include "sandbox/ads/ad_network.h"
#include "support/window_test.h"

namespace game {
namespace {

// The general failure toast, also looked for where a failure must stay silent.
constexpr char kFailed[] = "打开广告失败了，请稍后重试...";

// The game as a device runs it, over the stand-in ad network, online.
class VideoManagerTest : public test::WindowTest {
 protected:
  VideoManagerTest() {
    ChannelData::Init();
    InitMark::Instance().isNativeApp = true;
    InitMark::Instance().hasNetwork = true;
    network = WireAds();
    // Set after WireAds, so that this hook is the one in place whatever the wiring has set.
    AdLinks::Instance().track = [this](const std::string& event, const Json& properties) {
      tracked.push_back(event + " " + properties.dump());
    };
    // Counts paid endings; a video that is closed early or fails must leave it at 0.
    Events().OnRewardAdEnd.Add(&root(), [this] { ++rewardEnds; });
    Start();
  }
  ~VideoManagerTest() override { AdPlatformManager::Install(nullptr); }

  void Start() {
    VideoManager::Init();
    // Gives the preloads time to arrive, so that a test's first video need not wait for a load.
    driver.Wait(2);
  }
  // Empty until the first counted video, then for example "1_" followed by the server time.
  static std::string Cap() { return Engine::Instance().preferences().GetString(VideoManager::kCapKey); }
  static void SetCap(const std::string& record) {
    Engine::Instance().preferences().SetString(VideoManager::kCapKey, record);
  }
  // This label is on the card of both kinds of ad; the kind has a label of its own.
  bool CardUp() const { return driver.Sees("演示广告"); }

  std::shared_ptr<sandbox::AdNetwork> network;
  std::vector<std::string> tracked;
  int rewardEnds = 0;
};

TEST_F(VideoManagerTest, ARewardedVideoPaysOnlyWhenWatchedToItsEnd) {
  const Task<bool> early = VideoManager::playRewardVideo(VideoType::Tip, true);
  ASSERT_TRUE(driver.WaitFor([&] { return CardUp(); }));
  EXPECT_TRUE(driver.Sees("激励视频") && driver.Sees("3"));
  Snap("ad_card");
  driver.Tap("提前关闭");
  EXPECT_FALSE(Await(early));
  EXPECT_EQ(rewardEnds, 0);
  EXPECT_EQ(Cap(), "");
  EXPECT_FALSE(driver.Sees(kFailed));

  const Task<bool> watched = VideoManager::playRewardVideo(VideoType::Tip, true);
  // Two seconds in, the ad is still running, so the answer must not have come yet.
  driver.Wait(2);
  EXPECT_TRUE(watched.pending());
  EXPECT_TRUE(CardUp());
  EXPECT_TRUE(Await(watched));
  EXPECT_FALSE(CardUp());
  EXPECT_EQ(rewardEnds, 1);
  // The count is 1 after two plays, because the one closed early was not recorded.
  EXPECT_EQ(Cap(), "1_" + std::to_string(TimeUtil::ServerTime()));
  EXPECT_THAT(tracked, testing::ElementsAre(R"(vedio_ad {"kind":"tip","step":"try"})",
                                            R"(vedio_ad {"kind":"tip","step":"fail"})",
                                            R"(vedio_ad {"kind":"tip","step":"try"})",
                                            R"(vedio_ad {"kind":"tip","step":"success"})"));
}

TEST_F(VideoManagerTest, TheTwentyFirstOfADayIsRefusedWithItsToast) {
  // Fills the day without playing anything: 20 recorded videos reach the limit in force here, so
  // the next is refused.
  for (int i = 0; i < 20; ++i) VideoManager::RecordRewardAdPlayTimes();
  EXPECT_EQ(Cap(), "20_" + std::to_string(TimeUtil::ServerTime()));
  EXPECT_FALSE(Await(VideoManager::playRewardVideo(VideoType::Tip, true)));
  EXPECT_TRUE(driver.Sees(VideoManager::kCapToast));
  EXPECT_FALSE(CardUp());
  // The refusal comes before the "try" step is tracked, so a capped request leaves no trace in the
  // analytics.
  EXPECT_TRUE(tracked.empty());

  // A video outside the cap still plays, and is not counted.
  const Task<bool> uncounted = VideoManager::playRewardVideo("surprise", false);
  EXPECT_TRUE(Await(uncounted));
  EXPECT_THAT(Cap(), testing::StartsWith("20_"));

  // The limit is configured as text. With 25, the 20 recorded videos leave room again.
  ConfigMgr::Instance().GetOnlineConf().adLimit = "25";
  EXPECT_TRUE(VideoManager::HasRewardTimes());
}

TEST_F(VideoManagerTest, AnOldOrUnreadableRecordStartsTheDayAfresh) {
  const std::string yesterday = std::to_string(TimeUtil::ServerTime() - 86400);
  // The first record is over the limit but 86400 seconds old, so its 25 no longer counts. The
  // others lack a separator, a time or a count, hold no numbers, or have a negative count. Each
  // must allow a video and then restart at 1, not add to what it held.
  for (const std::string& record : {"25_" + yesterday, std::string("abc"), std::string("20_"),
                                    std::string("_20"), std::string("x_y"), std::string("-3_5")}) {
    SetCap(record);
    EXPECT_TRUE(VideoManager::HasRewardTimes()) << record;
    VideoManager::RecordRewardAdPlayTimes();
    EXPECT_EQ(Cap(), "1_" + std::to_string(TimeUtil::ServerTime())) << record;
  }
  // A server that turns videos off is heard from the next day on too; only a device with no record yet may
  // play.
  ConfigMgr::Instance().GetOnlineConf().adLimit = "0";
  // A record of an earlier day counts as 0 today, and 0 is not below a limit of 0, so the video is
  // refused.
  SetCap("3_" + yesterday);
  EXPECT_FALSE(VideoManager::HasRewardTimes());
  // With no record at all the answer is yes, even under the same limit of 0.
  SetCap("");
  EXPECT_TRUE(VideoManager::HasRewardTimes());
}

TEST_F(VideoManagerTest, TheMusicIsQuietDuringTheAdWithoutTouchingThePlayersSwitch) {
  SoundEffectManager::instance().PlaySoundEffect_Loop("bg_main");
  driver.Wait(0.3);
  const Task<bool> shown = VideoManager::playRewardVideo(VideoType::Energy, true);
  ASSERT_TRUE(driver.WaitFor([&] { return CardUp(); }));
  // The quiet is made by the volume alone: it drops to 0 while isMusicOn and the stored
  // musicSwitch keep their values, so an ad changes nothing in the player's settings.
  EXPECT_EQ(engine().audio().musicVolume(), 0);
  EXPECT_TRUE(SoundEffectManager::instance().isMusicOn());
  EXPECT_EQ(engine().preferences().GetInt("musicSwitch", 1), 1);
  EXPECT_TRUE(driver.Sees("请稍候") || CardUp());
  EXPECT_TRUE(Await(shown));
  EXPECT_EQ(engine().audio().musicVolume(), 1);
}

TEST_F(VideoManagerTest, FailuresSayWhatTheyShouldAndPayNothing) {
  using sandbox::AdKind;
  // The network's error code, and the toast that follows it.
  const std::pair<const char*, const char*> cases[] = {
      {"40004", "网络异常，暂时无法播放视频"}, {"1003", nullptr}, {"0", nullptr}, {"2001", kFailed}};
  for (const auto& [code, toast] : cases) {
    network->script(AdKind::Rewarded).playError = code;
    driver.Wait(4);  // the previous toast has gone
    EXPECT_FALSE(Await(VideoManager::playRewardVideo(VideoType::Tip, true))) << code;
    // playRewardVideo answers only true or false; the network's code stays readable here
    // afterwards.
    EXPECT_EQ(VideoManager::playVideoResult(), code);
    EXPECT_TRUE(toast ? driver.Sees(toast) : !driver.Sees(kFailed)) << code;
  }
  // The preload after this failure never answers, so the next video waits for a load that does not come.
  network->script(AdKind::Rewarded) = {.loadNeverAnswers = true, .playError = "2001"};
  EXPECT_FALSE(Await(VideoManager::playRewardVideo(VideoType::Tip, true)));
  // With the play error gone, the load that never answers is the one cause left for the next
  // failure.
  network->script(AdKind::Rewarded).playError.reset();
  driver.Wait(4);
  const Task<bool> waiting = VideoManager::playRewardVideo(VideoType::Tip, true);
  // One second past the load limit, so the wait has ended in a timeout, which shows the general
  // toast and takes the waiting cover away.
  driver.Wait(AdPlatformManager::kLoadTimeoutSeconds + 1);
  EXPECT_FALSE(Await(waiting));
  EXPECT_TRUE(driver.Sees(kFailed));
  EXPECT_FALSE(driver.Sees("请稍候"));
  // Six failures in a row, four from the table, one more play error and a timeout, have paid and
  // counted nothing.
  EXPECT_EQ(rewardEnds, 0);
  EXPECT_EQ(Cap(), "");
}

TEST_F(VideoManagerTest, AnInterstitialIsShownToPlayersButNotToMembers) {
  const Task<bool> shown = VideoManager::PlayFullVideo();
  ASSERT_TRUE(driver.WaitFor([&] { return CardUp(); }));
  EXPECT_TRUE(driver.Sees("插屏广告"));
  // An interstitial closed early still answers true, unlike a rewarded video.
  driver.Tap("提前关闭");
  EXPECT_TRUE(Await(shown));

  network->script(sandbox::AdKind::Interstitial).playError = "5005";
  EXPECT_FALSE(Await(VideoManager::PlayFullVideo()));
  // A failed interstitial stays silent, since the player did not ask for it.
  EXPECT_FALSE(driver.Sees(kFailed));

  PlayerData::Instance().isForeverMember = true;
  // result() is read with no frame in between, so a member is turned away at once. The four
  // tracked steps below belong to the two earlier calls, so no "try" is reported for members.
  EXPECT_FALSE(VideoManager::PlayFullVideo().result());
  EXPECT_THAT(tracked, testing::ElementsAre(R"(full_video {"kind":"pass_level","step":"try"})",
                                            R"(full_video {"kind":"pass_level","step":"success"})",
                                            R"(full_video {"kind":"pass_level","step":"try"})",
                                            R"(full_video {"kind":"pass_level","step":"fail"})"));
}

// The music goes quiet before an interstitial is reported tried and comes back only after its result;
// a rewarded video is reported on either side of its cover.
TEST_F(VideoManagerTest, EachAdIsReportedInsideOrOutsideItsQuietAsItShouldBe) {
  SoundEffectManager::instance().PlaySoundEffect_Loop("bg_main");
  driver.Wait(0.3);
  std::vector<std::string> heard;
  const auto note = [&heard](const std::string& what) {
    // The volume is read at the moment of each report, so every entry pairs a step with whether
    // the music was quiet just then.
    heard.push_back(what + (engine().audio().musicVolume() == 0 ? " quiet" : " music"));
  };
  AdLinks::Instance().track = [&note](const std::string&, const Json& properties) {
    note(properties.at("step").get<std::string>());
  };
  Events().OnFlowAdState.Add(&root(), [&note](bool show) { note(show ? "slot back" : "slot hidden"); });

  const Task<bool> interstitial = VideoManager::PlayFullVideo();
  ASSERT_TRUE(driver.WaitFor([&] { return CardUp(); }));
  driver.Tap("提前关闭");
  EXPECT_TRUE(Await(interstitial));
  // The volume is back only now: the "success" step, noted on the way, still found it at 0.
  EXPECT_EQ(engine().audio().musicVolume(), 1);
  // The card, being a window, hides the slot as well.
  EXPECT_THAT(heard, testing::ElementsAre("slot hidden music", "try quiet", "slot hidden quiet",
                                          "slot back quiet", "success quiet"));

  heard.clear();
  EXPECT_TRUE(Await(VideoManager::playRewardVideo(VideoType::Tip, true)));
  // Here both steps fall outside the quiet: "try" comes before the music stops and "success" after
  // it is back.
  EXPECT_THAT(heard, testing::ElementsAre("try music", "slot hidden quiet", "success music"));
  // The listener refers to locals of this test, while the event outlives them, so it has to be
  // removed before they go.
  Events().OnFlowAdState.RemoveAll(&root());
}

TEST_F(VideoManagerTest, OffTheDeviceAdsSucceedWithoutANetwork) {
  InitMark::Instance().isNativeApp = false;
  AdPlatformManager::Install(nullptr);
  // Off the device the interstitial answers true at once, without a frame and with no network
  // installed.
  EXPECT_TRUE(VideoManager::PlayFullVideo().result());
  const Task<bool> video = VideoManager::playRewardVideo(VideoType::Tip, true);
  driver.Wait(0.05);
  // The rewarded video takes a moment even here, so callers still meet a pending task; it then
  // pays and counts as a real one does.
  EXPECT_TRUE(video.pending());
  EXPECT_TRUE(Await(video));
  EXPECT_EQ(rewardEnds, 1);
  EXPECT_THAT(Cap(), testing::StartsWith("1_"));
  // Only the rewarded video's "try" is tracked off the device: it has no "success" step, and the
  // interstitial reports nothing.
  EXPECT_THAT(tracked, testing::ElementsAre(R"(vedio_ad {"kind":"tip","step":"try"})"));

  // Being offline refuses a rewarded video even where no ad network is needed, and says so in a
  // toast.
  InitMark::Instance().hasNetwork = false;
  EXPECT_FALSE(Await(VideoManager::playRewardVideo(VideoType::Tip, true)));
  EXPECT_TRUE(driver.Sees("无法连接，请检查网络"));
}

}  // namespace
}  // namespace game
