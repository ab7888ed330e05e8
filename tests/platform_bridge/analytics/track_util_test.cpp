#include "platform_bridge/analytics/track_util.h"

#include <nlohmann/json.hpp>

#include <fstream>

#include "app/analytics_wiring.h"
#include "data/init_mark.h"
#include "data/player_data.h"
#include "net/login/app_login_manager.h"
#include "platform_bridge/analytics.h"
#include "platform_bridge/analytics/analytics_setup.h"
#include "support/framework_test.h"

namespace game {
namespace {

using testing::ElementsAre;

enum class Kind { Energy, Tip };

// The game with its analytics stand-ins, whose files the tests read back.
class TrackUtilTest : public test::FrameworkTest {
 protected:
  TrackUtilTest() {
    PlayerData::Instance().Init();
    WireAnalytics();
  }

  // Reads the file afresh at each call, so a result holds just the lines written up to then. A
  // missing file gives an empty list, and a line that is not JSON throws.
  std::vector<Json> Lines(const std::string& file) const {
    std::ifstream in(dataFolder / file);
    std::vector<Json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(Json::parse(line));
    return lines;
  }
  std::vector<Json> Events() const { return Lines("analytics_events.jsonl"); }
  std::vector<Json> Counts() const { return Lines("analytics_counts.jsonl"); }
  static std::vector<std::string> Column(const std::vector<Json>& lines, const std::string& key) {
    std::vector<std::string> column;
    column.reserve(lines.size());
    // A line without the key gives an empty string, so the column's indexes still match those of
    // the lines.
    for (const Json& line : lines) column.push_back(line.value(key, ""));
    return column;
  }
};

TEST_F(TrackUtilTest, EventsBeforeInitReachNeitherService) {
  TrackUtil::Track("login", {{"step", "enter"}});
  EXPECT_FALSE(TrackUtil::isInited());
  TrackUtil::Init();
  TrackUtil::Track("login", {{"step", "preload_finish"}});
  TrackUtil::Track("autolevel_success");

  const std::vector<Json> events = Events();
  ASSERT_EQ(events.size(), 2);
  EXPECT_EQ(events[0]["properties"]["step"], "preload_finish");
  EXPECT_EQ(events[1]["event"], "autolevel_success");
  // The second service starts with the channel, then counts the same two.
  const std::vector<Json> counts = Counts();
  EXPECT_THAT(Column(counts, "type"), ElementsAre("start", "event", "event"));
  EXPECT_EQ(counts[0]["channel"], InitMark::Instance().channel);
  EXPECT_EQ(counts[1]["properties"], Json({{"step", "preload_finish"}}));
  EXPECT_EQ(counts[2]["properties"], Json::object());
}

TEST_F(TrackUtilTest, EventsCarryTheSuperPropertiesAndTheUserInTheOrderTheyCame) {
  PlayerData& player = PlayerData::Instance();
  player.uid = 42;
  player.level = 7;
  player.createAt = 1'700'000'000;
  TrackUtil::Init();
  TrackUtil::Track("login", {{"step", "enter"}});
  AppLoginManager::RegisterAnalyticsUser(player);
  // The second call sends login and profile_set again but no profile_set_once, which makes seven
  // lines in all and puts the last track at index 6.
  AppLoginManager::RegisterAnalyticsUser(player);
  TrackUtil::Track("long_end",
                   {{"success", true}, {"duration", 2.5F}, {"word", U'龙'}, {"at", int64_t{1} << 40}});

  const std::vector<Json> events = Events();
  EXPECT_THAT(Column(events, "type"), ElementsAre("track", "login", "profile_set", "profile_set_once",
                                                  "login", "profile_set", "track"));
  const Json& first = events[0]["properties"];
  EXPECT_EQ(first["ver"], "2.1.0");
  EXPECT_EQ(first["uid"], 42);
  EXPECT_EQ(first["sendTime"], "2026-03-02 10:00:00");
  EXPECT_EQ(first["step"], "enter");
  EXPECT_EQ(events[1]["login_id"], "42");
  EXPECT_EQ(events[2]["properties"]["lvl"], 7);
  // Set once: the second login finds the creation time already there.
  EXPECT_EQ(events[3]["properties"]["createAt"], 1'700'000'000);
  EXPECT_EQ(std::ranges::count(Column(events, "type"), "profile_set_once"), 1);
  // The whole object is compared, so a property too many fails as well as one missing.
  EXPECT_EQ(events[6]["properties"], Json({{"ver", "2.1.0"},
                                           {"appVer", first["appVer"]},
                                           {"sendTime", first["sendTime"]},
                                           {"platform", first["platform"]},
                                           {"uid", 42},
                                           {"success", true},
                                           {"duration", 2.5},
                                           {"word", "龙"},
                                           {"at", int64_t{1} << 40}}));
  EXPECT_EQ(events[6]["distinct_id"], AnalyticsSdk::Instance().DistinctId());
  // Here the values are text: true becomes True, 2.5F becomes 2.5, and 1 shifted left by 40
  // becomes 1099511627776. The shared properties are not among them.
  EXPECT_EQ(Counts().back()["properties"],
            Json({{"success", "True"}, {"duration", "2.5"}, {"word", "龙"}, {"at", "1099511627776"}}));
}

TEST_F(TrackUtilTest, AnEnumIsReportedAndSentAsItsNumber) {
  TrackUtil::Init();
  TrackUtil::Track("vedio_ad", {{"kind", Kind::Tip}, {"step", "try"}});
  // The enum is complained about in the log but still sent. Tip is the second enumerator, hence 1.
  EXPECT_TRUE(Logged("track util cannot use enum!"));
  EXPECT_EQ(Events().back()["properties"]["kind"], 1);
  EXPECT_EQ(Counts().back()["properties"]["kind"], "1");
}

TEST_F(TrackUtilTest, SetUpHappensOnceAndTheDeviceIdsStayWithTheDataFolder) {
  const std::string distinct = AnalyticsSdk::Instance().DistinctId();
  const std::optional<std::string> device = AnalyticsSdk::Instance().TestDeviceId();
  EXPECT_EQ(AnalyticsSetup::instance(), nullptr);
  TrackUtil::Init();
  AnalyticsSdk* service = Await(AnalyticsSetup::Init());
  EXPECT_EQ(service, AnalyticsSetup::instance());
  EXPECT_EQ(service, &AnalyticsSdk::Instance());

  StartEngine();
  WireAnalytics();
  // The restart and the new wiring leave TrackUtil uninitialised until Init is called again. The
  // ids compared below were copied before the restart.
  EXPECT_FALSE(TrackUtil::isInited());
  EXPECT_EQ(AnalyticsSdk::Instance().DistinctId(), distinct);
  EXPECT_EQ(AnalyticsSdk::Instance().TestDeviceId(), device);
  // Without a test device id, value_or would compare distinct with itself and fail, so this asks
  // both that the id exists and that it differs.
  EXPECT_NE(distinct, device.value_or(distinct));
}

}  // namespace
}  // namespace game
