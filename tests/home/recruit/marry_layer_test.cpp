/*
 * Plays the sedan draw from tap to reveal to leaving, for a companion, for energy and for a prize
 * of nothing. The prize is fixed beforehand in the player's nextWife: the tapped sedan holds it,
 * and the other two are filled with decoys. The grant happens at the tap and the animation
 * follows, so the tests check the player's data at once and the scene after a wait. On leaving,
 * the window calls the RecruitLinks, which the fixture replaces to record the calls.
 */
#include "home/recruit/marry_layer.h"

#include <algorithm>
#include <optional>
#include <set>

#include "app/analytics_wiring.h"
#include "data/progress/progress_test.h"
#include "engine/ui/label.h"
#include "home/recruit/marry_sedan.h"
#include "home/recruit/recruit_links.h"
#include "platform_bridge/analytics/track_util.h"
#include "support/tracked_events.h"

namespace game {
namespace {

constexpr char kReport[] = "game/player/call_hero_safe";

// The draw over a player online with the fake server; the home screen is a stand-in that records what it
// was asked to show.
class MarryLayerTest : public test::ProgressTest {
 protected:
  MarryLayerTest() {
    player().uid = 42;
    player().level = 60;
    RecruitLinks& links = RecruitLinks::Instance();
    links.showHome = [this](std::optional<int> wifeIndex) -> Task<> {
      homeShown.push_back(wifeIndex);
      co_return;
    };
    links.clearBusy = [this] { ++cleared; };
  }

  static MarryLayer* Window() { return root().GetInChildren<MarryLayer>(Among::All); }
  // Show comes after the prize is set. The ASSERT inside ends this helper on failure, not the test
  // that called it.
  void Open(int prize) {
    player().nextWife = prize;
    MarryLayer::Show();
    driver.Wait(1.2);
    ASSERT_NE(Window(), nullptr);
  }
  static MarrySedan& Sedan(int index) { return *Find("Sedan" + std::to_string(index)).Get<MarrySedan>(); }
  // What a sedan shows once open: a companion's id, or the text on a consolation.
  static std::string Shows(int index) {
    // A sedan without a reward object is not open yet and gives an empty text, so a check made too
    // early fails instead of crashing.
    MarrySedan& sedan = Sedan(index);
    if (!sedan.RewardObj) return "";
    if (sedan.RewardObj->name.starts_with("wife_")) return sedan.RewardObj->name;
    const Label* amount = sedan.RewardObj->GetInChildren<Label>();
    return amount ? amount->text() : "";
  }
  void Leave() {
    driver.Tap("OutBtn");
    ASSERT_TRUE(driver.WaitFor([] { return Window() == nullptr; }, 5));
  }

  std::vector<std::optional<int>> homeShown;
  int cleared = 0;
};

TEST_F(MarryLayerTest, TheTappedSedanHoldsTheCompanionAndTheOthersOneAndTwoEnergy) {
  player().wives = {1, 9};
  Open(10);
  Snap("marry_sedans");
  driver.Tap("Sedan2/TapBtn");
  const std::vector<int> wives = player().GetWifeIdArr();
  ASSERT_EQ(std::ranges::count(wives, 10), 1) << "granted at the tap";
  // The position in the player's list, not the id: were the list 1, 9, 10, it would be 2. This is
  // the number home receives when the window closes.
  const int place = static_cast<int>(std::ranges::find(wives, 10) - wives.begin());
  EXPECT_EQ(player().marryCnt, 1);
  driver.Tap("Sedan1/TapBtn");
  EXPECT_EQ(player().marryCnt, 1) << "a second tap during the reveal draws nothing";
  driver.Wait(4);
  EXPECT_EQ(Window()->clickIndex, 2);
  EXPECT_TRUE(Find("GetWife").activeSelf());
  EXPECT_FALSE(Find("GetEnergy").activeSelf());
  EXPECT_TRUE(driver.Sees("王昭君")) << "her name plate";
  // Compared as a set because the two consolations may stand in either order.
  const std::set<std::string> decoys = {Shows(1), Shows(3)};
  EXPECT_EQ(decoys, (std::set<std::string>{"x1", "x2"}));
  ASSERT_EQ(Shows(2), "wife_10");
  EXPECT_EQ(Sedan(2).RewardObj->parent(), &Window()->node()) << "she came out to the centre";
  Snap("marry_wife");
  Settle();
  EXPECT_EQ(server.Sent(kReport).size(), 1u);

  Leave();
  ASSERT_EQ(homeShown.size(), 1u);
  EXPECT_EQ(homeShown[0], place) << "home brings her in from her place in the list";
  EXPECT_EQ(cleared, 1);
}

TEST_F(MarryLayerTest, TwoEnergyShowsX2BesideOneEnergyAndAnUnmetCompanion) {
  player().energy = 5;
  player().wives = {1};
  // The prize -102 is two energy, so 5 becomes 7. No companion was won, and home is later shown
  // with nullopt instead of a place.
  Open(-102);
  driver.Tap("Sedan3/TapBtn");
  driver.Wait(4);
  EXPECT_EQ(player().energy, 7);
  EXPECT_TRUE(Find("GetEnergy").activeSelf());
  EXPECT_TRUE(driver.Sees("x2"));
  const std::string first = Shows(1);
  const std::string second = Shows(2);
  EXPECT_TRUE((first == "x1" && second.starts_with("wife_")) ||
              (second == "x1" && first.starts_with("wife_")))
      << first << " / " << second;
  // Companion 1 is already in the player's list, so she must not turn up as a decoy.
  EXPECT_NE(first, "wife_1");
  EXPECT_NE(second, "wife_1") << "the decoy is one the player has yet to meet";
  Snap("marry_energy");
  Leave();
  EXPECT_EQ(homeShown, (std::vector<std::optional<int>>{std::nullopt}));
}

TEST_F(MarryLayerTest, APrizeOfNothingGivesFiveHintsAndClosesAtOnce) {
  player().tipCnt = 1;
  Open(0);
  driver.Tap("Sedan1/TapBtn");
  // The five hints are there right after the tap, 1 + 5 = 6, and the draw counts although the
  // prize is 0. The window then closes without a tap on OutBtn.
  EXPECT_EQ(player().tipCnt, 6);
  EXPECT_EQ(player().marryCnt, 1);
  ASSERT_TRUE(driver.WaitFor([] { return Window() == nullptr; }, 2));
  EXPECT_EQ(cleared, 1);
  EXPECT_EQ(homeShown.size(), 1u);
}

TEST_F(MarryLayerTest, TheDrawIsReportedWithItsPrizeAndTheCountSoFar) {
  // The analytics must be connected before the draw, or its event would not reach the data folder
  // that is read below.
  WireAnalytics();
  TrackUtil::Init();
  player().marryCnt = 4;
  Open(10);
  driver.Tap("Sedan2/TapBtn");
  // Read without a wait, so the event has to be written during the tap itself. The count of 4 is
  // raised first and the event carries 5.
  const auto drawn = ::test::TrackedEvents(dataFolder.path(), "marry");
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].value("wifeId", 0), 10);
  EXPECT_EQ(drawn[0].value("marryCnt", 0), 5) << "counted with this one";
  driver.Wait(4);
  Leave();
}

}  // namespace
}  // namespace game
