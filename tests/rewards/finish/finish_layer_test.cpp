/*
 * Opens the level-complete screen over a solved level and follows it to its exits: the next level,
 * the energy dialog, an idiom's detail and the home screen. The fixture counts two events, the
 * showing of the screen and the pacing point that normally follows it, and the tests use the
 * counts to check order and timing. The level kind and the haul count passed to Open decide which
 * extra groups appear. Other tests measure the layout for lists of different lengths.
 */
#include "rewards/finish/finish_layer.h"

#include "engine/ui/label.h"
#include "framework/events/game_global.h"
#include "home/energy/energy_bar.h"
#include "puzzle/level/level_screen_fixture.h"
#include "rewards/collection/word_book/idiom_word.h"
#include "rewards/finish/finish_links.h"

namespace game {
namespace {

// The level-complete screen over a solved level of the real game.
class FinishLayerTest : public test::LevelScreenTest {
 protected:
  FinishLayerTest() {
    // Both counters run from the start of a test and are not reset between screens, so a test that
    // opens two screens expects the sums.
    Events().OnFinishOneLevel.Add(&root(), [this] { ++pacingPoints; });
    Events().OnFinishShowing.Add(&root(), [this](FinishLayer&) { ++finishShowings; });
  }

  // The returned task tells through done() whether the showing has run to its end.
  Task<> Open(SpecialLevelMod mod, int count) {
    return FinishLayer::Show(test::kLevel, controller().config(), true, mod, count);
  }
  static bool IsOpen() { return root().FindDescendant("FinishLayer") != nullptr; }
  static bool Shown(const std::string& name) { return Find(name).activeInHierarchy(); }

  int pacingPoints = 0, finishShowings = 0;
};

TEST_F(FinishLayerTest, ANormalLevelRaisesThePacingPointAfterTheWaitAndTheNextButtonStartsTheLevel) {
  const Task<> shown = Open(SpecialLevelMod::Normal, 0);
  // At 0.3 seconds the screen has been announced but the pacing point is still held back; by 1.3
  // seconds both have come.
  driver.Wait(0.3);
  EXPECT_EQ(finishShowings, 1);
  EXPECT_EQ(pacingPoints, 0) << "not before the half-second wait";
  driver.Wait(1);
  EXPECT_TRUE(shown.done());
  EXPECT_EQ(pacingPoints, 1);
  EXPECT_FALSE(Shown("groupGold"));
  EXPECT_FALSE(Shown("btnFestival"));
  EXPECT_TRUE(driver.Sees("第61关"));
  const std::vector<std::string>& idioms = controller().config()->idiom;
  ASSERT_FALSE(idioms.empty());
  EXPECT_EQ(Find("item0").Require<IdiomWord>().Word(), idioms.back()) << "the last found comes first";
  Snap("finish_normal");

  // The next button pays one energy and unlocks the level. The level number itself must stay as it
  // was.
  const int levelBefore = player().level, energyBefore = player().energy;
  ASSERT_FALSE(player().isUnlocked());
  driver.Tap("下一关");
  WaitForScreen();
  driver.Wait(1);
  EXPECT_EQ(player().level, levelBefore);
  EXPECT_EQ(player().energy, energyBefore - 1);
  EXPECT_TRUE(player().isUnlocked()) << "the level is started and paid for";
  EXPECT_FALSE(IsOpen()) << "closed once the level screen is up";
}

TEST_F(FinishLayerTest, WithoutEnergyTheNextButtonOpensTheGetEnergyDialogAndTheScreenStays) {
  Open(SpecialLevelMod::Normal, 0);
  driver.Wait(1.5);
  // The energy is taken away while the screen is already open, so the bar has to follow the change
  // and not keep the count it opened with.
  player().AddEnergy(-player().energy, true);
  const int startsBefore = starts;
  driver.Tap("下一关");
  driver.Wait(1);
  EXPECT_TRUE(driver.Sees("体力不足"));
  EXPECT_EQ(Find("energyBar").Require<EnergyBar>().energy, 0) << "the bar follows the stored count";
  Snap("finish_no_energy");
  driver.Tap("btnClose");
  driver.Wait(0.5);
  EXPECT_TRUE(IsOpen());
  EXPECT_FALSE(player().isUnlocked());
  EXPECT_EQ(starts, startsBefore);
  // Exactly one point: the tap must get through after the dialog has closed, and the start must be
  // allowed to bring the energy down to 0.
  player().energy = 1;
  driver.Tap("下一关");
  WaitForScreen();
  EXPECT_EQ(player().energy, 0) << "touch came back, and the last point pays";
}

TEST_F(FinishLayerTest, TappingAnIdiomOpensItsDetail) {
  Open(SpecialLevelMod::Normal, 0);
  driver.Wait(1.5);
  const std::string idiom = Find("item1").Require<IdiomWord>().Word();
  driver.Tap("item1");
  driver.Wait(0.7);
  ASSERT_NE(root().FindDescendant("WordDetail"), nullptr);
  // A Chinese character takes three bytes in UTF-8, so the first three bytes are one whole
  // character.
  EXPECT_TRUE(driver.Sees(idiom.substr(0, 3))) << "its first character";
  EXPECT_TRUE(IsOpen()) << "the detail opens over the screen";
}

TEST_F(FinishLayerTest, TheWayOnFollowsAShortListOfIdiomsUpAndNeverCoversALongOne) {
  // From the panel's bottom to the haul's row: the guide's tip fits in it, and no more is left empty.
  constexpr float kMostBand = 150;
  const Rect screen = root().worldBounds();
  for (const size_t count : {2, 5, 12}) {
    SCOPED_TRACE(count);
    // Works on a copy, because the config is shared with the running level and must not change
    // under it.
    auto config = std::make_shared<ConfFirst>(*controller().config());
    ASSERT_FALSE(config->idiom.empty());
    // Cuts the list or fills it up with its first idiom, so the count is exact however many the
    // level has. This needs a list that is not empty, hence the check before it.
    config->idiom.resize(count, config->idiom.front());
    FinishLayer::Show(test::kLevel, config, true, SpecialLevelMod::Normal, 0);
    driver.Wait(1.5);
    const Rect panel = Find("wordGroup").worldBounds(), haul = Find("groupGold").worldBounds();
    for (const char* button : {"homeBtn", "spendBtn"}) {
      const Rect bounds = Find(button).worldBounds();
      // The buttons sit below the haul's row, with one unit of play, and must still end above the
      // bottom of the screen.
      EXPECT_LT(bounds.max.y, haul.min.y + 1) << button;
      EXPECT_GT(bounds.min.y, screen.min.y) << button;
    }
    // The gap is measured from the bottom of the idiom panel down to the top of the haul's row;
    // below 0 they would overlap.
    EXPECT_GE(panel.min.y - haul.max.y, 0) << "the way on never covers the idioms";
    EXPECT_LE(panel.min.y - haul.max.y, kMostBand + 0.5f);
    if (count == 2) Snap("finish_short_list");
    Find("FinishLayer").Destroy();
    driver.Frames();
  }
}

TEST_F(FinishLayerTest, AGoldLevelShowsItsHaulAndNoGoldHidesIt) {
  Open(SpecialLevelMod::Diamond, 0);
  driver.Wait(1.5);
  EXPECT_FALSE(Shown("groupGold"));
  // Taken away so that the lookups by name below meet the second screen and not this one.
  Find("FinishLayer").Destroy();

  // The screen before has already counted as one showing, so the wait below is for the count to
  // reach 2.
  Open(SpecialLevelMod::Diamond, 7);
  // Once the gold has landed, before the pacing point brings up whatever it brings.
  ASSERT_TRUE(driver.WaitFor([this] { return finishShowings == 2; }, 5));
  driver.Wait(0.45);
  Snap("finish_gold");
  driver.Wait(1.5);
  EXPECT_TRUE(Shown("groupGold"));
  EXPECT_EQ(Find("labelGold").Require<Label>().text(), "收集：<size=32><color=#66cc66>7</color></size>");
  // One for each screen: a gold level without gold raises its pacing point too.
  EXPECT_EQ(pacingPoints, 2);
}

TEST_F(FinishLayerTest, ManyLanternsLeaveThePacingPointToTheDoubleOffer) {
  // The two counts lie on either side of the limit: 27 lanterns still raise the pacing point, 28
  // do not. The second showing is counted all the same, which proves that the screen did open.
  Open(SpecialLevelMod::Festival, 27);
  driver.Wait(1.5);
  EXPECT_TRUE(Shown("btnFestival"));
  EXPECT_EQ(pacingPoints, 1);
  Find("FinishLayer").Destroy();

  Open(SpecialLevelMod::Festival, 28);
  driver.Wait(1.5);
  EXPECT_EQ(pacingPoints, 1);
  EXPECT_EQ(finishShowings, 2);
}

TEST_F(FinishLayerTest, HomeOpensTheHomeScreenFirstAndThenCloses) {
  int homes = 0;
  bool openWhenHomeCame = false;
  // Stands in for the real way home and records whether the finish screen was still there at the
  // moment of the call.
  FinishLinks::Instance().showHome = [&]() -> Task<> {
    ++homes;
    openWhenHomeCame = IsOpen();
    co_return;
  };
  Open(SpecialLevelMod::Normal, 0);
  driver.Wait(1.5);
  driver.Tap("首 页");
  driver.Wait(0.2);
  EXPECT_EQ(homes, 1);
  EXPECT_TRUE(openWhenHomeCame);
  EXPECT_FALSE(IsOpen());
  // The links are shared beyond this test, and the function above refers to its local variables,
  // so it must not stay behind.
  FinishLinks::Instance() = {};
}

}  // namespace
}  // namespace game
