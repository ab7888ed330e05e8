/*
 * Tests the gold and festival performers on a bare board, without the rest of the game. The
 * fixture sets the config so that gold is open and the festival is closed, ties the manager to the
 * board's bus, and logs the performers' count events in the order they arrive. Load then sets up a
 * performer, Fill solves idioms, and waits separate what happens on solving from what happens on
 * landing. Tests that need the festival open it before Load, since the kind of performer is chosen
 * there.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>

#include "app/analytics_wiring.h"
#include "config/config_mgr.h"
#include "data/progress/player_config_host.h"
#include "framework/events/game_global.h"
#include "modes/special/festival_level_performance.h"
#include "modes/special/gold_level_performance.h"
#include "modes/special/special_items.h"
#include "modes/special/special_level_manager.h"
#include "platform_bridge/analytics/track_util.h"
#include "puzzle/board/board_fixture.h"
#include "puzzle/level/in_game.h"

namespace game {
namespace {

using test::Cell;

// A second screen with a board of its own, as the daily challenge has.
constexpr char kOtherScreen[] = R"(
  <node name="other" inset="0">
    <EventBus/>
    <include layout="InGamePrefabs/Board" name="board"/>
  </node>)";

// The level board of ThreeIdioms: 万马奔腾 across row 6 (blanks 马, 腾), 腾云驾雾 down from its 腾 (blank
// 驾), 雾里看花 across row 3 (blanks 看, blocked, and 花). The player is on level 20, where gold levels run.
using Count = std::pair<std::string, int>;

class SpecialLevelTest : public test::BoardTest {
 protected:
  SpecialLevelTest() {
    EXPECT_EQ(Await(ConfigMgr::Instance().Init()), "");
    ConfigMgr::Instance().SetHost(std::make_shared<PlayerConfigHost>());
    player().level = kLevel;
    // Gold levels start at 16 here, so level 20 is one of them; a festival with time left would
    // take precedence and is therefore closed.
    conf().diamondLevelStart = 16;
    conf().festival.timeLeft = 0;
    SpecialLevelManager::Instance().Init(board(), bus());
    // The listeners go in before the first Load, because the init event is fired while the level
    // is being set up. The lambda owns its name, and any_cast throws if a payload is not an int.
    for (const char* name :
         {"on_gold_init", "on_gold_fly_complete", "on_festival_init", "on_festival_fly_complete"}) {
      bus().RegisterEvent(name, &bus(), [this, name = std::string(name)](const std::any& payload) {
        counts.emplace_back(name, std::any_cast<int>(payload));
      });
    }
  }
  static constexpr int kLevel = 20;
  static OnlineConf& conf() { return ConfigMgr::Instance().GetOnlineConf(); }
  static ISpecialLevelPerformanceBase* performer() { return SpecialLevelManager::Instance().performance(); }
  static GoldLevelPerformance& gold() { return dynamic_cast<GoldLevelPerformance&>(*performer()); }
  TileActorGroup& idiom(int index) const { return *board().groupManager.tileGroups().at(index); }
  // The items of each kind on the board's special layer.
  template <class Item>
  int Shown() const {
    int shown = 0;
    for (Node& item : board().groupSpecial->children()) shown += item.Get<Item>() ? 1 : 0;
    return shown;
  }
  static void OpenFestival() {
    conf().festival.level = 10;
    conf().festival.timeLeft = 3600;
    // One of two prizes has been won, so there is something left to play for; with both in
    // gainList the festival no longer takes the level.
    player().festivalInfo = FestivalInfoData{.lotteryList = {"1", "2"}, .gainList = {"1"}};
  }

  // The properties of each analytics event of that name so far.
  std::vector<Json> Tracked(const std::string& event) const {
    std::vector<Json> found;
    // The events are read back from the file they were written to, one JSON object per line. If
    // there is no file yet, the loop does not run and the result is empty.
    std::ifstream in(dataFolder / "analytics_events.jsonl");
    for (std::string line; std::getline(in, line);) {
      Json entry = Json::parse(line);
      if (entry.value("event", "") == event) found.push_back(entry["properties"]);
    }
    return found;
  }

  std::vector<Count> counts;
};

TEST_F(SpecialLevelTest, TheIngotFliesHomeFromItsIdiomAndWaitsOnTheNext) {
  Load(test::ThreeIdioms());
  ASSERT_EQ(performer()->mod, SpecialLevelMod::Diamond);
  EXPECT_EQ(counts, (std::vector<Count>{{"on_gold_init", 0}}));
  EXPECT_EQ(gold().currentSpecialGroup, &idiomAt(1, 6, false));
  EXPECT_EQ(gold().curSpecialTile.get(), &cell(1, 6)) << "the first cell that no other idiom shares";
  EXPECT_EQ(Shown<Gold>(), 1);

  Fill({{{2, 6}, "马"}});
  EXPECT_EQ(gold().curSpecialCount, 0) << "an unsolved idiom keeps its ingot";
  Fill({{{4, 6}, "腾"}});
  // The performer counts as soon as the idiom is solved, whereas the event for the button waits
  // for the landing.
  EXPECT_EQ(gold().curSpecialCount, 1);
  driver.Wait(1.2);
  EXPECT_EQ(counts.back(), Count("on_gold_fly_complete", 1)) << "counted on landing";
  driver.Wait(0.6);
  EXPECT_EQ(gold().currentSpecialGroup, &idiomAt(4, 5, true));
  EXPECT_EQ(gold().curSpecialTile.get(), &cell(4, 5));
  EXPECT_EQ(Shown<Gold>(), 1) << "the landed ingot is gone and the next one waits";

  counts.clear();
  // The player turns to 雾里看花 while the ingot waits on 腾云驾雾. Solving 腾云驾雾 must still collect it.
  board().groupManager.SetCurrentGroup(&idiomAt(7, 3, false));
  EXPECT_EQ(gold().currentSpecialGroup, &idiomAt(4, 5, true)) << "choosing another idiom leaves the ingot";
  Fill({{{4, 4}, "驾"}});
  driver.Wait(2);
  EXPECT_EQ(gold().curSpecialCount, 2);
  EXPECT_EQ(counts, (std::vector<Count>{{"on_gold_fly_complete", 2}}));
}

TEST_F(SpecialLevelTest, ARestartDuringAFlightStartsAFreshPerformerAndTheOldOneNeverLands) {
  Load(test::ThreeIdioms());
  // There is no wait after the solve, so the restart comes while the ingot is in the air.
  Fill({{{2, 6}, "马"}, {{4, 6}, "腾"}});
  // Weakly held: the fresh performer may well take the old one's address.
  const Ref<ISpecialLevelPerformanceBase> before = performer();
  counts.clear();
  bus().FireEvent("click_restart");
  EXPECT_FALSE(before) << "the old performer is gone";
  EXPECT_NE(performer(), nullptr);
  // A flight lands within about 1.2 seconds, so after two an ingot from the old performer would
  // have sent its event.
  driver.Wait(2);
  EXPECT_EQ(counts, (std::vector<Count>{{"on_gold_init", 0}})) << "the ingot in flight was cleared";
  EXPECT_EQ(gold().curSpecialCount, 0);
  EXPECT_EQ(Shown<Gold>(), 1) << "the restarted level's own ingot";
}

TEST_F(SpecialLevelTest, NoCurrentIdiomLeavesTheIngotForTheNextOneAndACleanedBoardDropsIt) {
  Load(test::ThreeIdioms());
  Fill({{{2, 6}, "马"}, {{4, 6}, "腾"}});
  driver.Wait(2);
  // As if the solved idiom still carried it when the board passed through none.
  gold().currentSpecialGroup = &idiomAt(1, 6, false);
  board().groupManager.SetCurrentGroup(nullptr);
  board().groupManager.SetCurrentGroup(&idiomAt(7, 3, false));
  EXPECT_EQ(gold().currentSpecialGroup, &idiomAt(7, 3, false));
  // The first cell of 雾里看花, (4, 3), is shared with 腾云驾雾, so the ingot goes to the second.
  EXPECT_EQ(gold().curSpecialTile.get(), &cell(5, 3));

  // Cleaning destroys the idioms, so a pointer kept by the performer would dangle. It must be null
  // before Setup builds new ones.
  board().groupManager.Clean();
  EXPECT_EQ(gold().currentSpecialGroup, nullptr) << "its idiom is gone";
  board().groupManager.Setup(board().config());
  board().groupManager.SetCurrentGroup(&idiom(0));
  EXPECT_EQ(gold().currentSpecialGroup, &idiom(0)) << "it takes to the new board's idiom";
}

TEST_F(SpecialLevelTest, AnIdiomSharedEverywhereCarriesTheIngotOnItsFirstCell) {
  // 万马奔腾 across row 4, each of its characters in an idiom that runs down through it.
  ConfFirst level = test::MakeLevel({{"万马奔腾", 1, 4},
                                     {"万紫千红", 1, 4, true},
                                     {"心猿意马", 2, 7, true},
                                     {"奔走相告", 3, 4, true},
                                     {"热气腾腾", 4, 7, true}},
                                    {{2, 5}, {3, 2}});
  Load(level);
  TileActorGroup& across = idiomAt(1, 4, false);
  // All four cells of the row are crossed, so there is no unshared one and null comes back; the
  // ingot then falls back to the first cell.
  ASSERT_EQ(board().groupManager.GetFirstNotCrossTile(across), nullptr);
  gold().currentSpecialGroup = &across;
  gold().SetCurSpecialGroup(nullptr);
  EXPECT_EQ(gold().curSpecialTile.get(), &cell(1, 4));
  EXPECT_TRUE(dynamic_cast<Gold*>(cell(1, 4).specialItem().get()));
}

TEST_F(SpecialLevelTest, TheCountIsKeptForItsOwnLevelOnly) {
  Load(test::ThreeIdioms());
  Fill({{{2, 6}, "马"}, {{4, 6}, "腾"}});
  driver.Wait(2);
  Events().SaveGame.Raise();
  EXPECT_EQ(prefs().GetString("special_level_gold"), R"({"curSpecialCount":1,"level":20})");

  struct Case {
    const char* saved;
    int init;
  };
  // Four records: one for this level, which is taken; one for level 19; one that is no JSON; and
  // one whose count is text instead of a number. The last three must start at 0 without failing.
  for (const Case& kept :
       {Case{R"({"curSpecialCount":1,"level":20})", 1}, Case{R"({"curSpecialCount":3,"level":19})", 0},
        Case{"not a record", 0}, Case{R"({"curSpecialCount":"2","level":20})", 0}}) {
    prefs().SetString("special_level_gold", kept.saved);
    counts.clear();
    Load(test::ThreeIdioms());
    // The init event comes first after the log was cleared, and it carries the count that the
    // performer took over.
    EXPECT_EQ(counts.front(), Count("on_gold_init", kept.init)) << kept.saved;
    EXPECT_EQ(Shown<Gold>(), 1) << "the earlier ingot was cleared";
  }

  // Once the level is passed its count belongs to no level; the next one starts afresh.
  prefs().SetString("special_level_gold", "");
  // The performer still stands for level 20 and the player is on 21, so this save must not write
  // its count back.
  player().level = kLevel + 1;
  Events().SaveGame.Raise();
  EXPECT_EQ(prefs().GetString("special_level_gold"), "");
}

TEST_F(SpecialLevelTest, EachCoveredCellEarnsOneLanternAndARestoredBoardCountsWithoutFlights) {
  OpenFestival();
  Load(test::ThreeIdioms());
  ASSERT_EQ(performer()->mod, SpecialLevelMod::Festival) << "the festival masks gold";
  EXPECT_EQ(counts, (std::vector<Count>{{"on_festival_init", 0}}));
  Fill({{{2, 6}, "马"}, {{4, 6}, "腾"}});
  // Early enough to see the four lanterns in the air; the performer has already counted them.
  driver.Wait(0.35);
  EXPECT_EQ(Shown<Festival>(), 4);
  EXPECT_EQ(performer()->curSpecialCount, 4);
  driver.Wait(2);
  EXPECT_EQ(Shown<Festival>(), 0);
  EXPECT_EQ(counts.back(), Count("on_festival_fly_complete", 4));
  Fill({{{4, 4}, "驾"}});
  driver.Wait(0.35);
  // Four cells less the one shared with the first idiom leave three, and 4 + 3 gives the 7 below.
  EXPECT_EQ(Shown<Festival>(), 3) << "the shared 腾 has earned its lantern";
  driver.Wait(2);
  EXPECT_EQ(performer()->curSpecialCount, 7);

  const std::string save = board().GetSaveString();
  counts.clear();
  Load(test::ThreeIdioms(), save);
  EXPECT_EQ(performer()->curSpecialCount, 7) << "counted again while the board was restored";
  // The count starts at 0 because it is not read from a record: the solved idioms of the restored
  // board earn it anew, and the button is told at once.
  EXPECT_EQ(counts.front(), Count("on_festival_init", 0));
  EXPECT_EQ(counts.back(), Count("on_festival_fly_complete", 7));
  EXPECT_EQ(Shown<Festival>(), 0) << "without flights";
}

TEST_F(SpecialLevelTest, AnIdiomAllOfWhoseCellsEarlierIdiomsEarnedGivesNoLantern) {
  OpenFestival();
  // 万马奔腾 across row 4, each character in an idiom down through it; its only blank is also the last of
  // 热气腾腾, which the board judges first.
  Load(test::MakeLevel({{"万紫千红", 1, 4, true},
                        {"心猿意马", 2, 7, true},
                        {"奔走相告", 3, 4, true},
                        {"热气腾腾", 4, 7, true},
                        {"万马奔腾", 1, 4}},
                       {{1, 3}, {2, 6}, {3, 3}, {4, 4}}));
  // Solves the first three downward idioms, 3 × 4 = 12 lanterns. The row is still open, as its 腾
  // at (4, 4) is blank.
  Fill({{{1, 3}, "紫"}, {{2, 6}, "猿"}, {{3, 3}, "走"}});
  driver.Wait(2.5);
  ASSERT_EQ(performer()->curSpecialCount, 12);
  Fill({{{4, 4}, "腾"}});
  // Confirms that the row was solved by the same character; otherwise its missing lanterns would
  // prove nothing.
  ASSERT_TRUE(idiomAt(1, 4, false).IsRight());
  driver.Wait(0.35);
  EXPECT_EQ(Shown<Festival>(), 4) << "热气腾腾's own four, none for 万马奔腾";
  driver.Wait(2);
  // Five idioms of four would make 20, but the row's four cells lie in the downward ones, which
  // leaves 16.
  EXPECT_EQ(performer()->curSpecialCount, 16) << "every covered cell once";
  EXPECT_EQ(counts.back(), Count("on_festival_fly_complete", 16));
}

// Every set-up says which performer it got, a plain level's included.
TEST_F(SpecialLevelTest, ThePerformerFollowsWhatIsOpenAndEachSetUpReportsIt) {
  WireAnalytics();
  TrackUtil::Init();
  struct Case {
    const char* what;
    bool gold;
    bool festival;
    bool festivalWon;
    bool isFirst;
    SpecialLevelMod mod;
  };
  for (const Case& open : {Case{"nothing", false, false, false, true, SpecialLevelMod::Normal},
                           Case{"gold", true, false, false, false, SpecialLevelMod::Diamond},
                           Case{"gold and the festival", true, true, false, true, SpecialLevelMod::Festival},
                           Case{"a festival won out", false, true, true, false, SpecialLevelMod::Normal}}) {
    // A start level of 100000 is far beyond the player's 20, which closes gold levels for that
    // case.
    conf().diamondLevelStart = open.gold ? 16 : 100000;
    conf().festival.timeLeft = 0;
    if (open.festival) OpenFestival();
    // OpenFestival leaves one prize to win, so this has to come after it to make the list
    // complete.
    if (open.festivalWon) player().festivalInfo->gainList = {"1", "2"};
    InGame::isFirstEnter() = open.isFirst;
    // The event file grows from case to case, so the new entry is found by comparing with the
    // number before.
    const size_t before = Tracked("special_level_start").size();
    Load(test::ThreeIdioms());
    EXPECT_EQ(performer()->mod, open.mod) << open.what;
    const std::vector<Json> starts = Tracked("special_level_start");
    ASSERT_EQ(starts.size(), before + 1) << open.what;
    const Json& start = starts.back();
    EXPECT_EQ(start.value("mod", -1), static_cast<int>(open.mod)) << open.what;
    // The default is the opposite of what is expected, so an event without the property fails as
    // well.
    EXPECT_EQ(start.value("isFirst", !open.isFirst), open.isFirst) << open.what;
    EXPECT_EQ(start.value("lvl", 0), kLevel) << open.what;
  }
}

TEST_F(SpecialLevelTest, AnotherBoardNeitherReplacesThePerformerNorFeedsIt) {
  Load(test::ThreeIdioms());
  const ISpecialLevelPerformanceBase* before = performer();
  // This board is not the one the manager was initialised with, and it has a bus of its own,
  // though the same idioms.
  Node& screen = Build(kOtherScreen, gameUI());
  auto& other = screen.Find("board")->Require<TilesManager>();
  other.LoadLevel(test::ThreeIdioms(), "");
  driver.Wait(1);
  EXPECT_EQ(performer(), before);
  EXPECT_EQ(Shown<Gold>(), 1) << "the level's ingot stays";
  // The other board's idiom that matches the ingot's is solved there.
  for (const auto& [x, word] : {std::pair{2, "马"}, std::pair{4, "腾"}}) {
    // The cell and its candidate are tapped by position, because the answers have to come from the
    // other board and not from the fixture's.
    driver.TapAt(other.TileAt(x, 6)->node().worldPosition());
    driver.Wait(0.1);
    for (const Ref<AnswerTile>& answer : other.answers) {
      if (answer->Isvalid() && answer->Word() == word) {
        driver.TapAt(answer->node().worldPosition());
        break;
      }
    }
    driver.Wait(0.3);
  }
  // Makes sure the idiom really was solved over there, so that the 0 below shows it was ignored.
  ASSERT_TRUE(other.TileAt(4, 6)->isRight);
  driver.Wait(2);
  EXPECT_EQ(performer()->curSpecialCount, 0);
}

}  // namespace
}  // namespace game
