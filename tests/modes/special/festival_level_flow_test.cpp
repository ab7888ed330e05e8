/*
 * Plays a whole festival level in the real game, from the home screen to the level-complete
 * screen, and follows the lanterns it earns. One idiom is solved by hand to watch its lanterns fly
 * and land, then the solver finishes the board. The total is compared in the performer, the finish
 * call, the player's record and the server's answer. The starting values have to be read before
 * the first idiom is solved, since the checks look at differences.
 */
#include <nlohmann/json.hpp>

#include <set>

#include "data/player_data.h"
#include "home/start_from_home.h"
#include "modes/special/festival_level_performance.h"
#include "modes/special/special_flow.h"
#include "modes/special/special_items.h"
#include "net/requests/progress.h"
#include "playtest/solve.h"
#include "puzzle/board/cells/tile_actor.h"
#include "puzzle/level/level_links.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {
namespace {

// The festival runs from level 11 on while the server holds it.
constexpr int kLevel = 20;

class FestivalLevelFlow : public test::SpecialFlow {
 protected:
  FestivalLevelFlow() { StartGame(kLevel, RunningEvent::Festival); }

  static std::string ButtonCount() { return Find("labelFestivalGold").Require<TextEx>().text(); }
  // Every cell that some idiom of the board covers.
  static int CoveredCells() {
    // A cell where idioms cross is reached once per idiom but kept once by its address. Two idioms
    // of four cells that share one give 7, not 8.
    std::set<const TileActor*> cells;
    for (const auto& idiom : board().groupManager.tileGroups()) {
      for (const Ref<TileActor>& cell : idiom->GetTiles()) cells.insert(cell.get());
    }
    return static_cast<int>(cells.size());
  }
  static int Lanterns() {
    int shown = 0;
    for (Node& item : board().groupSpecial->children()) shown += item.Get<Festival>() ? 1 : 0;
    return shown;
  }
  // Asks the server itself, so the check does not lean on the player's local copy. An answer
  // without a coin value gives -1.
  int ServerCoins() {
    Requets::FestivalInfo ask;
    ask.uid = PlayerData::Instance().uid;
    const auto sent = ask.Send();
    EXPECT_TRUE(driver.WaitFor([&] { return sent->done; }, 5));
    return sent->response->at("data").value("coin", -1);
  }
};

TEST_F(FestivalLevelFlow, EveryCoveredCellEarnsOneLanternForTheScreenAndTheFestivalRecord) {
  int screenCount = -1;
  SpecialLevelMod screenMod = SpecialLevelMod::Normal;
  auto& showFinish = LevelLinks::Instance().showFinish;
  // The capture copies the old function before the new one is assigned, so the call inside reaches
  // the real screen and not this wrapper. It notes the values and passes them on, because the test
  // still waits for that screen.
  showFinish = [real = showFinish, &screenCount, &screenMod](int level,
                                                             std::shared_ptr<const ConfFirst> record,
                                                             bool isTop, SpecialLevelMod mod, int count) {
    screenCount = count;
    screenMod = mod;
    return real(level, std::move(record), isTop, mod, count);
  };
  ::test::StartFromHome(driver);
  WaitForBoard();
  ASSERT_EQ(performer()->mod, SpecialLevelMod::Festival);
  EXPECT_TRUE(Find("toolbar").FindDescendant("btnFestival")->activeSelf()) << "the festival button shows";
  EXPECT_EQ(ButtonCount(), "0");
  const int coinsBefore = PlayerData::Instance().festivalInfo.value().coin;
  const int serverBefore = ServerCoins();

  // With at least two idioms, solving one leaves the level running, and the landing can be watched
  // before the finish.
  ASSERT_GE(board().groupManager.tileGroups().size(), 2u);
  const int lanterns = CoveredCells();
  TileActorGroup& first = *board().groupManager.GetCurrentGroup();
  const int firstCells = static_cast<int>(first.GetTiles().size());
  SolveIdiom(first);
  // Half a second catches the lanterns in the air; the further two seconds below see them landed
  // and removed.
  driver.Wait(0.5);
  EXPECT_EQ(Lanterns(), firstCells) << "each cell of the solved idiom lights a lantern";
  Snap("special_festival_level");
  driver.Wait(2);
  EXPECT_EQ(performer()->curSpecialCount, firstCells);
  EXPECT_EQ(ButtonCount(), std::to_string(firstCells));
  EXPECT_EQ(Lanterns(), 0) << "they are gone once they have landed";

  playtest::Solve(driver);
  ASSERT_TRUE(driver.WaitFor([] { return root().FindDescendant("FinishLayer") != nullptr; }, 20));
  driver.Wait(1.5);
  // The expected number was taken from the board before anything was solved, so it does not depend
  // on the solver's order.
  EXPECT_EQ(performer()->curSpecialCount, lanterns) << "a shared cell counts once";
  EXPECT_EQ(screenMod, SpecialLevelMod::Festival);
  EXPECT_EQ(screenCount, lanterns) << "the level-complete screen gets them";
  EXPECT_EQ(PlayerData::Instance().festivalInfo->coin, coinsBefore + lanterns) << "the player's record";
  EXPECT_EQ(ServerCoins(), serverBefore + lanterns) << "and the server's";
  Snap("special_festival_complete");
}

}  // namespace
}  // namespace game
