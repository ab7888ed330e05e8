/*
 * Checks when reminders fire against fixed clocks, so no result depends on when the tests run. The
 * energy and study cases turn wall-clock texts into dates and compare the fire dates as text
 * again, while the midnight case works on bare epoch seconds. Most inputs sit close to a limit,
 * often one second to either side of it.
 */
#include "platform_bridge/notify/reminders.h"

#include "support/engine_test.h"

namespace game {
namespace {

using namespace std::chrono;

DateTime At(const std::string& text) { return *DateTime::Parse(text); }
std::string Text(const DateTime& time) { return time.Format(DateTime::kFullPattern); }

class RemindersTest : public test::EngineTest {};

TEST_F(RemindersTest, EnergyIsRemindedOnlyWhenItFillsMoreThanHalfAMinuteFromNow) {
  constexpr int64_t kNow = 1'000'000;
  constexpr int64_t kPlayer = 1200, kMember = 600;
  const DateTime wall = At("2026-03-02 10:00:00");
  struct Case {
    int energy;
    int64_t period;
    int64_t lastUpdate;
    std::optional<std::string> fires;
  };
  // A full refill takes (8 - energy) * period seconds, less the time since the last update: 7
  // points with 1169 s gone leave 1200 - 1169 = 31 s, while -2 points need 10 * 1200 s, or 3 h 20
  // min.
  for (const Case& c :
       {Case{8, kPlayer, kNow, std::nullopt}, Case{9, kPlayer, kNow, std::nullopt},
        Case{100'000, kPlayer, kNow, std::nullopt}, Case{8, kMember, kNow, std::nullopt},
        // One point short, refilling for 1170 s or 1169 s of its 1200.
        Case{7, kPlayer, kNow - 1170, std::nullopt}, Case{7, kPlayer, kNow - 1169, "2026-03-02 10:00:31"},
        Case{0, kPlayer, kNow, "2026-03-02 12:40:00"}, Case{-2, kPlayer, kNow, "2026-03-02 13:20:00"},
        // A member's point takes 600 s, so the same moments fall otherwise.
        Case{7, kMember, kNow - 570, std::nullopt}, Case{7, kMember, kNow - 569, "2026-03-02 10:00:31"},
        Case{7, kMember, kNow - 1169, std::nullopt}, Case{0, kMember, kNow, "2026-03-02 11:20:00"}}) {
    const auto reminder = Reminders::Energy(c.energy, 8, c.period, c.lastUpdate, kNow, wall);
    EXPECT_EQ(reminder ? std::optional(Text(reminder->fireDate)) : std::nullopt, c.fires)
        << c.energy << " every " << c.period << " s";
    if (reminder) EXPECT_EQ(reminder->id, 1);
  }
}

TEST_F(RemindersTest, StudyStartsAtTheFirstEightPmMoreThanADayAway) {
  struct Case {
    std::string paused;
    std::string first;
  };
  // Exactly 24 hours is not enough: a pause at 19:59:59 leaves a day and a second until the next
  // day's 20:00, but one at 20:00:00 moves on to the day after.
  for (const auto& [paused, first] : {Case{"2026-03-02 19:59:59", "2026-03-03 20:00:00"},
                                      Case{"2026-03-02 20:00:00", "2026-03-04 20:00:00"},
                                      Case{"2026-03-02 00:00:00", "2026-03-03 20:00:00"},
                                      Case{"2026-02-28 23:30:00", "2026-03-02 20:00:00"}}) {
    const std::vector<LocalReminder> study = Reminders::Study(At(paused));
    ASSERT_EQ(study.size(), 5);
    EXPECT_EQ(Text(study[0].fireDate), first) << paused;
    EXPECT_EQ(study[4].id, 1030);
    EXPECT_EQ(duration_cast<days>(study[4].fireDate - study[0].fireDate).count(), 29);
  }
}

TEST_F(RemindersTest, TheNextMidnightIsTheEndOfTheLocalDay) {
  // China is eight hours ahead of UTC: 16:00 UTC is midnight there.
  constexpr int64_t kMidnight = 1'772'467'200;  // 2026-03-03 00:00 in China.
  EXPECT_EQ(Reminders::NextMidnight(kMidnight - 1), kMidnight);
  EXPECT_EQ(Reminders::NextMidnight(kMidnight - 86'400), kMidnight);
  // Midnight itself already belongs to the new day, so it yields the midnight 86,400 s later.
  EXPECT_EQ(Reminders::NextMidnight(kMidnight), kMidnight + 86'400);
}

}  // namespace
}  // namespace game
