/*
 * Covers the hints and currencies a player holds, and the choice of a special mode for a level.
 * The first fixture listens to the tip and gold events and collects them in one list, so a test
 * can check both which changes are announced and in what order. The second fixture gives the
 * player records and level 20, then opens events through the configuration and asks which mode
 * wins.
 */
#include "data/progress/progress_test.h"
#include "data/sync_local.h"
#include "framework/events/game_global.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kUseTip[] = "game/player/useTip";

class TipsTest : public test::ProgressTest {
 protected:
  TipsTest() {
    player().uid = 42;
    Events().OnTipChanged.Add(&owner, [this] { seen.emplace_back("tips"); });
    Events().OnGoldChanged.Add(&owner, [this] { seen.emplace_back("gold"); });
  }

  // Names of the events raised so far, oldest first. It stays empty as long as changes are made
  // silently.
  std::vector<std::string> seen;
  engine::Object owner;
};

TEST_F(TipsTest, AHintIsSpentAndCountedUntilTheServerAcknowledgesIt) {
  // With no hint in hand the call fails and leaves the count of unacknowledged hints at 0.
  EXPECT_FALSE(player().UseTips());
  EXPECT_EQ(player().usedServerTipCnt, 0);

  // The second argument decides whether the gain is announced; with false the list of events must
  // stay empty.
  player().AddTipCnt(2, false);
  EXPECT_THAT(seen, IsEmpty());
  server.Fail(kUseTip);
  ASSERT_TRUE(player().UseTips());
  Settle();
  EXPECT_EQ(std::pair(player().tipCnt, player().usedServerTipCnt), std::pair(1, 1))
      << "a failure keeps counting";

  // The failed report left one hint unacknowledged and this one makes it two. A single accepted
  // reply clears the whole count from 2 to 0, not just by one.
  server.Answer(kUseTip, R"({"errcode":0})");
  ASSERT_TRUE(player().UseTips());
  EXPECT_FALSE(player().CanUseTips());
  EXPECT_EQ(player().usedServerTipCnt, 2);
  Settle();
  EXPECT_EQ(player().usedServerTipCnt, 0);
  // Both requests are alike, with the uid as text and no number of hints, and the failed one is
  // among them.
  EXPECT_EQ(server.Sent(kUseTip), (std::vector<nlohmann::json>(2, {{"uid", "42"}, {"ver", "2.1.0"}})));

  // Offline the hint can still be spent. No third request goes out, and the hint stays counted as
  // unacknowledged.
  SetOnline(false);
  player().AddTipCnt(1, true);
  EXPECT_TRUE(player().UseTips());
  Settle();
  EXPECT_EQ(server.Sent(kUseTip).size(), 2u);
  EXPECT_EQ(player().usedServerTipCnt, 1);
  EXPECT_THAT(seen, ElementsAre("tips")) << "spending tells nobody; the callers show it";
}

TEST_F(TipsTest, IngotsAndFestivalCoinsAreAnnounced) {
  // Lowers the flag first, so that the later checks see what the calls below do to it and not
  // something left from the setup.
  SyncLocal::SetDataChanged(false);
  player().AddFestival(3);
  EXPECT_THAT(seen, IsEmpty()) << "no festival, no coins";
  EXPECT_FALSE(SyncLocal::DataChanged());
  // Even an amount of 0 raises the gold event, which accounts for the first of the two entries
  // expected below. The second comes from the coins, which rise from 1 to 4.
  player().AddDiamond(0);
  player().festivalInfo = FestivalInfoData{.coin = 1};
  player().AddFestival(3);
  EXPECT_EQ(player().festivalInfo->coin, 4);
  EXPECT_THAT(seen, ElementsAre("gold", "gold"));
  EXPECT_TRUE(SyncLocal::DataChanged());
}

class SpecialLevelsTest : public test::ProgressTest {
 protected:
  SpecialLevelsTest() {
    AddLevelRecords(1, 40);
    player().level = 20;
  }

  // Level 19 is one below the player's 20, because the festival needs a level strictly above its
  // own.
  static void OpenFestival() {
    conf().festival.level = 19;
    conf().festival.timeLeft = 60;
  }
  static void OpenBoss() {
    conf().theSpring = {.startLevel = 10, .fireworksMax = 5, .nianMax = 5, .timeLeft = 60};
  }
};

TEST_F(SpecialLevelsTest, TheEventOpenDecidesTheModeOfEveryLevel) {
  EXPECT_FALSE(player().IsGoldOpen());
  EXPECT_EQ(player().GoldLevelCD(), -1);
  // A start equal to the player's level already counts as started: the countdown goes from -1,
  // meaning no gold level is coming, to 0, meaning this is one.
  conf().diamondLevelStart = 20;
  EXPECT_EQ(player().GoldLevelCD(), 0);
  EXPECT_TRUE(player().IsGoldLevel());
  EXPECT_FALSE(player().IsBossLevel());

  // The gold start is still set to 20 here, so the -1 below shows that the open boss event
  // displaces the gold levels.
  OpenBoss();
  EXPECT_TRUE(player().IsBossOpen());
  EXPECT_EQ(player().GoldLevelCD(), -1);
  EXPECT_FALSE(player().IsGoldLevel());
  EXPECT_TRUE(player().IsBossLevel());
  player().RecordBossLevel(20);
  EXPECT_FALSE(player().IsBossLevel()) << "its result is in";

  // The boss event has not been closed, so from here on the festival is shown to take precedence
  // over it.
  OpenFestival();
  EXPECT_TRUE(player().IsFestivalOpen());
  EXPECT_EQ(player().GetCurSpecialLevelMod(), 5);
  EXPECT_EQ(player().GoldLevelCD(), -1);
  conf().festival.level = 20;
  EXPECT_FALSE(player().IsFestivalOpen()) << "open only above its level";
}

TEST_F(SpecialLevelsTest, TheSpringEventClosesWhenDoneOrOver) {
  OpenBoss();
  player().nianProgress = 5;
  player().fireProgress = 4;
  EXPECT_TRUE(player().IsBossOpen());
  // Both counters must be full to end the event: 5 of 5 with 4 of 5 keeps it open, 5 and 5 closes
  // it.
  player().fireProgress = 5;
  EXPECT_FALSE(player().IsBossOpen());
  // Makes the progress incomplete again, so that the elapsed time alone has to close the event.
  player().fireProgress = 0;
  conf().theSpring.timeLeft = 0;
  EXPECT_FALSE(player().IsBossOpen());
}

}  // namespace
}  // namespace game
