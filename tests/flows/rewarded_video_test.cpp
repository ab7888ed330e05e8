/*
 * Watches rewarded videos through VideoManager and checks how their counts are reported to the
 * server. A listener on HttpClient records the seed that went out and the one that came back for
 * each count, and the tests compare the two lists to follow the chain of seeds. They also cover a
 * refused count, a video closed early and the daily limit.
 */
#include <nlohmann/json.hpp>

#include "data/player_data.h"
#include "flows/start_up_fixture.h"
#include "net/http_client.h"
#include "platform_bridge/ads/video_manager.h"
#include "platform_bridge/ads/video_type.h"
#include "sandbox/game_server.h"

namespace game {
namespace {

constexpr char kAdCount[] = "game/earn/ad_count";

// The real game on the phone stand-ins, logged in on its own server; each count of a watched video is heard
// as it went out and as it came back.
class RewardedVideoFlow : public test::StartUpTest {
 protected:
  RewardedVideoFlow() {
    Start();
    EXPECT_TRUE(
        driver.WaitFor([] { return PlayerData::Instance().uid != 0 && VideoManager::isInited(); }, 30));
    HttpClient::Instance().OnResult.Add(&root(), [this](HttpContext& done) {
      // Other requests pass through the same event and would shift the indexes. One entry goes
      // into each list per count, so sent[i] and replied[i] belong to the same video.
      if (done.path != kAdCount) return;
      const auto* seed = done.request.Find("seed");
      // A request without a seed, or with one that is not text, is kept apart from one that sent
      // an empty seed.
      sent.push_back(seed && std::holds_alternative<std::string>(*seed) ? std::get<std::string>(*seed)
                                                                        : "(none)");
      replied.push_back(done.code == ResponseCode::OK ? (*done.response)["data"].value("seed", "")
                                                      : "(refused)");
    });
  }

  // A video watched to its end, and its count answered.
  bool Watch() {
    // Noted before the video starts, so the wait ends on this video's count and not on an earlier
    // one. If the time runs out, && stops before result() is asked of a task that may still be
    // pending.
    const size_t counted = sent.size();
    const Task<bool> video = VideoManager::playRewardVideo(VideoType::Tip, true);
    return driver.WaitFor([&] { return !video.pending() && sent.size() > counted; }, 20) && video.result();
  }

  std::vector<std::string> sent;
  std::vector<std::string> replied;
};

TEST_F(RewardedVideoFlow, EachCountCarriesTheSeedOfTheLastOneThatWentThrough) {
  ASSERT_TRUE(Watch());
  ASSERT_TRUE(Watch());
  app->localServer()->Script({.kind = sandbox::Outcome::Kind::Refusal, .route = kAdCount});
  ASSERT_TRUE(Watch()) << "the reward stands when the count is refused";
  ASSERT_TRUE(Watch());

  driver.Wait(0.2);  // the last reply is read
  // Must be an ASSERT: the lines below index up to 3.
  ASSERT_EQ(replied.size(), 4u);
  EXPECT_EQ(sent[0], "") << "a new run starts with no seed";
  EXPECT_EQ(sent[1], replied[0]);
  EXPECT_EQ(sent[2], replied[1]);
  EXPECT_EQ(replied[2], "(refused)");
  EXPECT_EQ(sent[3], replied[1]) << "a refused count keeps the seed it had";
  EXPECT_EQ(VideoManager::seed(), replied[3]);
  // Index 2 is left out because it holds the refusal marker, not a seed.
  for (const int taken : {0, 1, 3}) {
    EXPECT_FALSE(replied[taken].empty());
    EXPECT_FALSE(Logged(replied[taken])) << "the seed stays out of the log";
  }
}

TEST_F(RewardedVideoFlow, OnlyAVideoWatchedToItsEndPaysAndTheTwentyFirstOfADayIsRefused) {
  const Task<bool> closed = VideoManager::playRewardVideo(VideoType::Tip, true);
  ASSERT_TRUE(driver.WaitFor([&] { return driver.Sees("演示广告"); }));
  driver.Tap("提前关闭");
  ASSERT_TRUE(driver.WaitFor([&] { return !closed.pending(); }));
  EXPECT_FALSE(closed.result());
  EXPECT_TRUE(sent.empty()) << "nothing is counted for a video closed early";

  // The video closed early does not use up the limit: twenty more still pay after it.
  for (int watched = 1; watched <= 20; ++watched) ASSERT_TRUE(Watch()) << watched;
  const Task<bool> refused = VideoManager::playRewardVideo(VideoType::Tip, true);
  ASSERT_TRUE(driver.WaitFor([&] { return !refused.pending(); }));
  EXPECT_FALSE(refused.result());
  EXPECT_TRUE(driver.Sees(VideoManager::kCapToast));
  EXPECT_FALSE(driver.Sees("演示广告"));
  // Gives a stray count time to arrive before the total is compared.
  driver.Wait(1);
  EXPECT_EQ(sent.size(), 20u);
}

}  // namespace
}  // namespace game
