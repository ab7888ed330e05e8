#include "platform_bridge/notify/notify.h"

#include <nlohmann/json.hpp>

#include "data/player_data.h"
#include "framework/events/game_global.h"
#include "framework/time/time_util.h"
#include "platform_bridge/native_interface.h"
#include "support/engine_test.h"

namespace game {
namespace {

using namespace std::chrono;
using testing::ElementsAre;

// 2026-03-03 00:00 in China, the midnight after the virtual clock's start.
constexpr int64_t kFirstMidnight = 1'772'467'200;

// The game's global object on virtual time, with a companion that writes down what it is asked.
class NotifyTest : public test::EngineTest {
 protected:
  NotifyTest() {
    PlayerData::Instance().Init();
    NativeInterface::SetCompanion([this](std::string_view method, std::optional<std::string> argument) {
      calls.emplace_back(method);
      if (method == "SendNotification") sent.push_back(Json::parse(*argument));
      return std::string();
    });
    Events().OnNextDay.Add(&root(), [this] { ++days; });
  }

  // Moves the server's clock by changing how far the device's is ahead of it.
  static void ServerTimeAt(int64_t time) { TimeUtil::SetTimeDiff(TimeUtil::ClientTime() - time); }

  std::vector<std::string> calls;
  std::vector<Json> sent;
  int days = 0;
};

TEST_F(NotifyTest, TheFirstFrameRaisesTheNextDayAndThenTheServersMidnightDoes) {
  Notify& notify = GameGlobal::Instance().Notify();
  EXPECT_EQ(&GameGlobal::Instance().Notify(), &notify);
  EXPECT_EQ(days, 0);
  driver.Frames(1);
  EXPECT_EQ(days, 1);
  EXPECT_EQ(notify.timeNextDay, kFirstMidnight);
  driver.Frames(10);

  ServerTimeAt(kFirstMidnight - 1);
  driver.Frames(1);
  EXPECT_EQ(days, 1);
  ServerTimeAt(kFirstMidnight);
  driver.Frames(2);
  EXPECT_EQ(days, 2);
  EXPECT_EQ(notify.timeNextDay, kFirstMidnight + 86'400);
  // A server clock that goes back does not bring the day back.
  ServerTimeAt(kFirstMidnight - 3600);
  driver.Frames(1);
  EXPECT_EQ(days, 2);
  // Days skipped while away roll over once.
  ServerTimeAt(kFirstMidnight + 5 * 86'400 + 60);
  driver.Frames(3);
  EXPECT_EQ(days, 3);
  EXPECT_EQ(notify.timeNextDay, kFirstMidnight + 6 * 86'400);
}

TEST_F(NotifyTest, RemindersAreHandedOverOnPauseAndClearedOnResume) {
  PlayerData& player = PlayerData::Instance();
  player.energy = 5;
  player.lastUEnergyT = TimeUtil::ServerTime() - 600;
  GameGlobal::Instance().Notify();
  EXPECT_THAT(calls, ElementsAre("ClearNotifications"));

  engine().SetPaused(true);
  std::vector<std::pair<int, std::string>> when;
  for (const Json& reminder : sent) when.emplace_back(reminder["id"], reminder["fireDate"]);
  // Three points at twenty minutes each, ten of them already refilled.
  EXPECT_THAT(when,
              ElementsAre(std::pair(1, "2026-03-02 10:50:00"), std::pair(1001, "2026-03-03 20:00:00"),
                          std::pair(1003, "2026-03-05 20:00:00"), std::pair(1007, "2026-03-09 20:00:00"),
                          std::pair(1015, "2026-03-17 20:00:00"), std::pair(1030, "2026-04-01 20:00:00")));
  EXPECT_EQ(sent[0], Json({{"id", 1},
                           {"fireDate", "2026-03-02 10:50:00"},
                           {"title", "体力满了"},
                           {"message", "您的体力已满，快来答成语吧！"},
                           {"bgColor", "#FF4444FF"},
                           {"sound", true},
                           {"vibrate", true},
                           {"lights", true},
                           {"bigIcon", "app_icon"},
                           {"soundName", nullptr},
                           {"channel", "default"}}));
  EXPECT_EQ(sent[1]["title"], "");
  EXPECT_EQ(sent[1]["message"], "一日学一日功，一日不学十日空。快来学成语吧！");

  engine().SetPaused(false);
  EXPECT_EQ(calls.back(), "ClearNotifications");
  engine().SetPaused(true);
  EXPECT_EQ(sent.size(), 12) << "every pause hands over the whole set again";
}

TEST_F(NotifyTest, APlayerWhoAllowsRemindersHasTheServicePreparedFirst) {
  PlayerData::Instance().allowNotify = true;
  GameGlobal::Instance().Notify();
  EXPECT_THAT(calls, ElementsAre("InitNotification", "ClearNotifications"));
}

}  // namespace
}  // namespace game
