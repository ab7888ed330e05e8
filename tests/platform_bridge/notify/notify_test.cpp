#include "platform_bridge/notify/notify.h"

#include "data/player_data.h"
#include "framework/events/game_global.h"
#include "framework/time/time_util.h"
#include "platform_bridge/notify/local_notification.h"
#include "support/engine_test.h"

namespace game {
namespace {

using namespace std::chrono;
using testing::ElementsAre;

// 2026-03-03 00:00 in China, the midnight after the virtual clock's start.
constexpr int64_t kFirstMidnight = 1'772'467'200;

// Writes down what the reminders' service is handed.
struct Recorder final : ReminderService {
  void Init() override { calls.emplace_back("Init"); }
  void Post(const LocalReminder& reminder) override {
    calls.emplace_back("Post");
    sent.push_back(reminder);
  }
  void Clear() override { calls.emplace_back("Clear"); }

  std::vector<std::string> calls;
  std::vector<LocalReminder> sent;
};

// The game's global object on virtual time, over a recording service.
class NotifyTest : public test::EngineTest {
 protected:
  NotifyTest() {
    PlayerData::Instance().Init();
    LocalNotification::Install(recorder);
    Events().OnNextDay.Add(&root(), [this] { ++days; });
  }

  // Moves the server's clock by changing how far the device's is ahead of it.
  static void ServerTimeAt(int64_t time) { TimeUtil::SetTimeDiff(TimeUtil::ClientTime() - time); }

  std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
  std::vector<std::string>& calls = recorder->calls;
  std::vector<LocalReminder>& sent = recorder->sent;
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
  EXPECT_THAT(calls, ElementsAre("Clear"));

  engine().SetPaused(true);
  std::vector<std::pair<int, std::string>> when;
  when.reserve(sent.size());
  for (const LocalReminder& reminder : sent) {
    when.emplace_back(reminder.id, reminder.fireDate.Format(DateTime::kFullPattern));
  }
  // Three points at twenty minutes each, ten of them already refilled.
  EXPECT_THAT(when,
              ElementsAre(std::pair(1, "2026-03-02 10:50:00"), std::pair(1001, "2026-03-03 20:00:00"),
                          std::pair(1003, "2026-03-05 20:00:00"), std::pair(1007, "2026-03-09 20:00:00"),
                          std::pair(1015, "2026-03-17 20:00:00"), std::pair(1030, "2026-04-01 20:00:00")));
  const LocalReminder& energy = sent[0];
  EXPECT_EQ(energy.title, "体力满了");
  EXPECT_EQ(energy.message, "您的体力已满，快来答成语吧！");
  EXPECT_EQ(energy.bgColor, (std::array<uint8_t, 4>{255, 68, 68, 255}));
  EXPECT_TRUE(energy.sound && energy.vibrate && energy.lights);
  EXPECT_EQ(energy.bigIcon, "app_icon");
  EXPECT_EQ(energy.soundName, std::nullopt);
  EXPECT_EQ(energy.channel, "default");
  EXPECT_EQ(sent[1].title, "");
  EXPECT_EQ(sent[1].message, "一日学一日功，一日不学十日空。快来学成语吧！");

  engine().SetPaused(false);
  EXPECT_EQ(calls.back(), "Clear");
  engine().SetPaused(true);
  EXPECT_EQ(sent.size(), 12) << "every pause hands over the whole set again";
}

// A member refills a point each ten minutes, and the energy is full that much sooner.
TEST_F(NotifyTest, AMembersEnergyReminderComesAtTheMembersRefill) {
  PlayerData& player = PlayerData::Instance();
  player.energy = 5;
  player.lastUEnergyT = TimeUtil::ServerTime() - 600;
  player.membership = TimeUtil::ServerTime() + 86'400;
  GameGlobal::Instance().Notify();
  engine().SetPaused(true);
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent[0].id, 1);
  // Three points at ten minutes each, the first of them already run.
  EXPECT_EQ(sent[0].fireDate.Format(DateTime::kFullPattern), "2026-03-02 10:20:00");
}

TEST_F(NotifyTest, APlayerWhoAllowsRemindersHasTheServicePreparedFirst) {
  PlayerData::Instance().allowNotify = true;
  GameGlobal::Instance().Notify();
  EXPECT_THAT(calls, ElementsAre("Init", "Clear"));
}

}  // namespace
}  // namespace game
