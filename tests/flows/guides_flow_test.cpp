/*
 * Plays the tutorial guides as a new player would, tapping where the hand points, and checks when
 * each guide appears, what it covers and what makes it leave. GuidesFlow starts and restarts the
 * game over the same saved data, finds guides, candidates and cells in the live scene, and turns
 * the hand's fingertip into a tap. The first-level guide has to be answered before other pieces
 * can be reached, so tests that need a wrong idiom go through that step first. One-time flags in
 * the settings and preferences decide whether a guide shows again, and several tests read or clear
 * them. GoldGuideFlow repeats one test on several gold levels.
 */
#include <algorithm>
#include <ranges>

#include "data/local_setting.h"
#include "engine/engine.h"
#include "flows/local_server_fixture.h"
#include "framework/events/event_bus.h"
#include "home/start_from_home.h"
#include "modes/special/gold_level_performance.h"
#include "modes/special/special_level_manager.h"
#include "playtest/solve.h"
#include "puzzle/board/cells/tile_actor.h"
#include "puzzle/board/groups/tile_actor_group.h"
#include "puzzle/board/tiles_manager.h"
#include "puzzle/board/widgets/answer_tile.h"
#include "puzzle/level/game_controller.h"
#include "puzzle/level/in_game.h"
#include "puzzle/level/toolbar.h"
#include "rewards/finish/finish_layer.h"
#include "support/pointing_hand.h"
#include "support/tracked_events.h"
#include "tutorial/guides/guide_monitor.h"
#include "tutorial/guides/guide_shape.h"
#include "tutorial/guides/level/guide_gold_play.h"
#include "tutorial/guides/level/guide_play.h"
#include "tutorial/guides/level/guide_play_error.h"
#include "tutorial/guides/level/guide_play_idle.h"
#include "ui_toolkit/tip_bubble.h"

namespace game {
namespace {

// A spot of the board's mat, left of every idiom of the first levels, where a tap changes nothing.
constexpr Vec2 kNowhere{-280, -180};

// New players of the real game against the local server, who do what the guides point at, by taps.
class GuidesFlow : public test::LocalServerTest {
 protected:
  // A new player, or one made at `level` who is then started again with the one-time guides ahead.
  void Start(int level = 0) {
    // Ends the running game, if there is one, before another is made over the same `dataFolder`
    // and `storage`. Calling `Start` again therefore acts as a killed app being opened anew, with
    // its saved data still there.
    device.reset();
    device.emplace(
        AppSetup{{.dataFolder = dataFolder.path(), .server = url}, clock, storage, 1, true, level});
    driver.Frames();
    if (level == 0) return;
    // The player's data has to be handled before the flags are cleared, and the flags have to be
    // cleared before the restart that is to show the guides.
    ASSERT_TRUE(driver.WaitFor([] { return PlayerData::Instance().hasHandled; }, 30));
    Engine::Instance().preferences().DeleteKey(GuideMonitor::kSkipKey);
    LocalSetting::Instance().set_wrongTileGuideDone(false);
    LocalSetting::Instance().set_idleGuideDone(false);
    // Called with level 0, so it returns early and the recursion goes no deeper than this.
    Start();
  }
  void WaitForBoard() {
    // The game can open on the home screen or straight on a board, and only the first needs a
    // level started.
    ASSERT_TRUE(driver.WaitFor([] { return ::test::HomeIsUp() || ::test::BoardIsUp(); }, 30));
    if (!::test::BoardIsUp()) {
      ::test::CloseBoard(driver);
      ::test::StartFromHome(driver);
    }
    ASSERT_TRUE(driver.WaitFor(::test::BoardIsUp, 30));
  }
  // The first-level guide, once it shows.
  GuidePlay& PointingGuide() {
    EXPECT_TRUE(
        driver.WaitFor([] { return Guide<GuidePlay>() && Guide<GuidePlay>()->node().alpha == 1; }, 10));
    return *Guide<GuidePlay>();
  }

  template <class T>
  static T* Guide() {
    // Searched anew on each call. Null means that the guide is gone, which the tests use as proof
    // that it ended, so a pointer kept from an earlier call should not be used after that.
    return root().GetInChildren<T>(Among::All);
  }
  static TilesManager& board() { return *InGame::instance()->gameController->tilesManager; }
  static AnswerTile* Candidate(const std::string& word) {
    // Takes the first candidate with this word and gives null when there is none.
    const auto found =
        std::ranges::find_if(board().answers, [&](const Ref<AnswerTile>& a) { return a->Word() == word; });
    return found == board().answers.end() ? nullptr : found->get();
  }
  static std::vector<TileActor*> Cells(const std::function<bool(const TileActor&)>& wanted) {
    std::vector<TileActor*> cells;
    // Positions without a cell and cells in state None are passed over, so `wanted` may read
    // `data` without a check.
    for (const auto& column : board().tiles)
      for (const Ref<TileActor>& cell : column)
        if (cell && cell->data && cell->data->State() != TileState::None && wanted(*cell))
          cells.push_back(cell.get());
    return cells;
  }
  static bool OnScreen(const Node& node) {
    const Rect bounds = node.worldBounds();
    // The view is 640 by 1136 with its centre at the origin. A node that just touches an edge
    // still counts as on screen.
    return bounds.min.x >= -320 && bounds.max.x <= 320 && bounds.min.y >= -568 && bounds.max.y <= 568;
  }
  // Slower than the buttons' guard against double taps.
  void TapOn(const Node& node) {
    driver.TapAt(node.worldPosition());
    driver.Wait(0.4);
  }
  // Fills the two blanks of 马到成功 with each other's character, which makes it wrong.
  void FillCrosswise() {
    // Collected once, before any tap: filling the first blank changes its state, and a new search
    // would then find only one.
    const std::vector<TileActor*> blanks =
        Cells([](const TileActor& c) { return c.data->State() == TileState::Empty; });
    ASSERT_EQ(blanks.size(), 2u);
    // `1 - i` picks the other blank: blank 0 gets the character that belongs in blank 1, and the
    // reverse.
    for (int i = 0; i < 2; ++i) {
      TapOn(blanks[i]->node());
      TapOn(Candidate(blanks[1 - i]->data->word)->node());
    }
  }
  // A new player's first level with 马到成功 filled wrong, and the guide that says so, once it shows.
  GuidePlayError* FirstWrongIdiom() {
    Start();
    WaitForBoard();
    // 腾 goes in first, which frees the board from the mask and leaves exactly the two blanks that
    // `FillCrosswise` expects.
    PointAndTapTeng();
    FillCrosswise();
    const bool shown = driver.WaitFor(
        [] { return Guide<GuidePlayError>() && Guide<GuidePlayError>()->node().alpha == 1; }, 5);
    // Null on a timeout, for the caller to assert on.
    return shown ? Guide<GuidePlayError>() : nullptr;
  }
  void PointAndTapTeng() {
    GuidePlay& guide = PointingGuide();
    // An active mask means that the guide is still in its first step, with the candidate left to
    // tap.
    ASSERT_TRUE(guide.mask->activeSelf());
    TapTheHand(Candidate(GuidePlay::kAnswer)->node());
  }
  // As a player would, where the hand's fingertip is, once it is on `target` and a tap there reaches it, past
  // the spinner of the level's first requests.
  void TapTheHand(const Node& target) {
    Node* hand = nullptr;
    ASSERT_TRUE(driver.WaitFor([&] { return (hand = ::test::PointingHand()) != nullptr; }, 5)) << "a hand";
    const Vec2 tip = ::test::Fingertip(*hand);
    EXPECT_TRUE(target.worldBounds().Contains(tip)) << "the hand points at " << target.name;
    ASSERT_TRUE(driver.WaitFor(
        [&] {
          // The hit may land on a child of the target, hence `IsWithin` and not a comparison of
          // the two nodes.
          const Node* reached = Input::TapTarget(tip);
          return reached && reached->IsWithin(target);
        },
        5))
        << "a tap where it points reaches " << target.name;
    driver.TapAt(tip);
    driver.Wait(0.4);
  }
  // The hand is out and its fingertip on `target`.
  static void ExpectPointedAt(const Node& target) {
    // Checks the present moment without waiting, so the guide must already be fully shown.
    const Node* hand = ::test::PointingHand();
    ASSERT_NE(hand, nullptr);
    EXPECT_TRUE(target.worldBounds().Contains(::test::Fingertip(*hand)))
        << "the hand points at " << target.name;
  }
};

TEST_F(GuidesFlow, TheFirstLevelPointsAtTengThenLetsTheBoardBeFinishedAndGivesTheControlsBack) {
  Start();
  WaitForBoard();
  const auto& idioms = InGame::instance()->gameController->config()->idiom;
  // The checks below rest on this idiom being in the level: 万, 马 and 奔 stand on the board and 腾
  // fills the blank.
  ASSERT_NE(std::ranges::find(idioms, "万马奔腾"), idioms.end());
  GuidePlay& guide = PointingGuide();
  AnswerTile* teng = Candidate(GuidePlay::kAnswer);
  ASSERT_TRUE(teng && teng->Isvalid());
  // Taken from a neighbour, because the guide holds 腾 under its own node while it points. The row
  // is compared again once the candidate is handed back.
  Node* row = Candidate("到")->node().parent();
  for (const char* word : {"万", "马", "奔"}) {
    EXPECT_FALSE(Cells([&](const TileActor& c) { return c.data->word == word; }).empty())
        << word << " is on the board";
  }

  // It points at the candidate, above a mask that only the idiom, its blank and the candidate rise over.
  EXPECT_TRUE(teng->node().IsWithin(guide.node()));
  ExpectPointedAt(teng->node());
  EXPECT_TRUE(OnScreen(guide.tip->node()));
  EXPECT_FALSE(Find("toolbar").activeSelf());
  EXPECT_FALSE(Find("btnHome").activeInHierarchy());
  Snap("guide_first_level_points");
  EXPECT_EQ(Input::TapTarget(Candidate("到")->node().worldPosition()), nullptr) << "under the mask";
  TapOn(Candidate("到")->node());
  EXPECT_TRUE(Candidate("到")->Isvalid()) << "what the hand does not point at stays out of reach";

  TapTheHand(teng->node());
  EXPECT_EQ(Cells([](const TileActor& c) { return c.PlacedWord() == GuidePlay::kAnswer; }).size(), 1u);
  EXPECT_EQ(teng->node().parent(), row) << "the candidate is back in its row";
  // The idiom's cells have left the guide's node too, so nothing borrowed would vanish together
  // with the guide.
  EXPECT_TRUE(Cells([&](const TileActor& c) { return c.node().IsWithin(guide.node()); }).empty());
  EXPECT_FALSE(guide.mask->activeSelf());
  EXPECT_TRUE(driver.Sees(GuidePlay::kStep2Text));
  EXPECT_FALSE(guide.tip->arrImg->node().activeInHierarchy()) << "it points at nothing now";
  // Read before the level is solved, so the single event belongs to the tap on 腾.
  const std::vector<nlohmann::json> steps = ::test::TrackedEvents(dataFolder.path(), "guide");
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0].value("guide_step", 0), 1);
  Snap("guide_first_level_free_play");

  playtest::Solve(driver);
  ASSERT_TRUE(driver.WaitFor([] { return FindUnderRoot<FinishLayer>() && !Guide<GuidePlay>(); }, 20));
  EXPECT_TRUE(Find("toolbar").activeSelf());
  EXPECT_TRUE(Find("btnHome").activeSelf());
  Snap("guide_first_level_finished");
}

TEST_F(GuidesFlow, AStartAgainInTheFirstLevelShowsItsGuideAgainAndNeverABlockedBoard) {
  Start();
  WaitForBoard();
  PointingGuide();
  Start();  // Killed while pointing.
  WaitForBoard();
  // Succeeds only if the restarted game brought back the mask, the hand and an unused candidate.
  PointAndTapTeng();
  Engine::Instance().SetPaused(true);  // Sent away, which saves the board, and killed: 腾 stays placed.
  Start();
  WaitForBoard();
  // The guide shows itself even with 腾 already placed, but goes straight to its second text.
  GuidePlay& guide = PointingGuide();
  driver.Wait(0.5);
  EXPECT_FALSE(guide.mask->activeSelf()) << "nothing left to point at";
  EXPECT_TRUE(driver.Sees(GuidePlay::kStep2Text));
  Snap("guide_first_level_restarted");
  playtest::Solve(driver);
  EXPECT_TRUE(driver.WaitFor([] { return FindUnderRoot<FinishLayer>() != nullptr; }, 20));
}

// Sent home while the hand points, the guide waits out of sight and points again at the board it comes back
// to; only the tap on 腾 ends its first step.
TEST_F(GuidesFlow, TheFirstLevelLeftWhileItPointsPointsAgainOnItsReturn) {
  Start();
  WaitForBoard();
  PointingGuide();
  Node* row = Candidate("到")->node().parent();
  // Fired as an event because the home button is hidden while the guide points, so there is
  // nothing to tap.
  InGame::instance()->node().Require<EventBus>().FireEvent("back_home");
  ASSERT_TRUE(driver.WaitFor(::test::HomeIsUp, 10));
  ASSERT_TRUE(driver.WaitFor([] { return !InGame::instance()->node().activeInHierarchy(); }, 5));
  // The guide's response to the hidden level screen is checked only after more frames have run.
  driver.Frames();
  ASSERT_TRUE(Guide<GuidePlay>());
  EXPECT_EQ(Guide<GuidePlay>()->node().alpha, 0) << "out of sight";
  EXPECT_EQ(Candidate(GuidePlay::kAnswer)->node().parent(), row) << "the borrowed pieces are back";
  EXPECT_TRUE(::test::TrackedEvents(dataFolder.path(), "guide").empty()) << "step 1 waits for its tap";

  ::test::StartFromHome(driver);
  ASSERT_TRUE(driver.WaitFor(::test::BoardIsUp, 30));
  // Repeats the whole first step, which shows that leaving the level did not count as answering
  // it.
  PointAndTapTeng();
  EXPECT_EQ(Cells([](const TileActor& c) { return c.PlacedWord() == GuidePlay::kAnswer; }).size(), 1u);
  EXPECT_TRUE(driver.Sees(GuidePlay::kStep2Text));
  EXPECT_EQ(::test::TrackedEvents(dataFolder.path(), "guide").size(), 1u);
  Snap("guide_first_level_pointed_again");
}

TEST_F(GuidesFlow, TheFirstLevelsCandidateGoingWhileItPointsFreesTheBoard) {
  Start();
  WaitForBoard();
  GuidePlay& guide = PointingGuide();
  // Removes the piece that the hand points at without any tap, so the guide has to notice the loss
  // by itself and lift the mask.
  Candidate(GuidePlay::kAnswer)->node().Destroy();
  driver.Wait(0.3);
  EXPECT_FALSE(guide.mask->activeSelf());
  EXPECT_EQ(::test::PointingHand(), nullptr);
  EXPECT_TRUE(driver.Sees(GuidePlay::kStep2Text));
  AnswerTile* other = Candidate("到");
  // Resolves to the candidate only when nothing lies over it, which is a stronger check than the
  // mask being inactive.
  const Node* reached = Input::TapTarget(other->node().worldPosition());
  EXPECT_TRUE(reached && reached->IsWithin(other->node())) << "the candidates take taps again";
}

TEST_F(GuidesFlow, TheFirstWrongIdiomIsPointedOutOnceAndATouchFadesItAway) {
  GuidePlayError* shown = FirstWrongIdiom();
  ASSERT_TRUE(shown);
  GuidePlayError& guide = *shown;
  EXPECT_EQ(root().GetAllInChildren<GuidePlayError>(Among::All).size(), 1u)
      << "one guide for the two wrong cells";
  // The flag is already set while the guide shows, not only after it has been dismissed.
  EXPECT_TRUE(LocalSetting::Instance().wrongTileGuideDone());
  const Vec2 cell = guide.tile->node().worldPosition();
  ExpectPointedAt(guide.tile->node());
  EXPECT_LT(guide.tip->node().worldPosition().y, cell.y);
  EXPECT_TRUE(OnScreen(guide.tip->node()));
  const Rect tip = guide.tip->node().worldBounds();
  // A cell where idioms cross belongs to more than one group, and the tip must stay clear of them
  // all.
  for (const TileActorGroup* idiom : board().groupManager.GroupsContaining(guide.tile.get())) {
    for (const Ref<TileActor>& other : idiom->GetTiles())
      EXPECT_TRUE(other && tip.Intersection(other->node().worldBounds()).empty())
          << "the tip hides none of the idiom it speaks of";
  }
  Snap("guide_wrong_idiom");

  // The spot holds no piece, so the fade can come only from the touch itself.
  driver.TapAt(kNowhere);
  EXPECT_TRUE(Guide<GuidePlayError>()) << "it fades first";
  EXPECT_LT(guide.node().alpha, 1);
  // The guide may be destroyed during this wait, so it is looked up again afterwards and `guide`
  // is no longer used.
  driver.Wait(0.3);
  EXPECT_FALSE(Guide<GuidePlayError>());
}

TEST_F(GuidesFlow, TheWrongCellsGuideAlsoEndsWhenTheCellIsMendedOrGone) {
  struct Case {
    const char* how;
    // A plain function pointer, which works because the lambdas in the table capture nothing.
    void (*end)(GuidePlayError&);
  };
  const Case cases[] = {
      // What the take-back button does, with no touch.
      {"mended", [](GuidePlayError&) { board().Recall(); }},
      {"gone", [](GuidePlayError& guide) { guide.tile->node().Destroy(); }},
  };
  for (const auto& [how, end] : cases) {
    // On the first pass no game is running and the flag is still unset. Later passes have to clear
    // it, since the guide shown by the pass before has marked itself done.
    if (device) LocalSetting::Instance().set_wrongTileGuideDone(false);
    GuidePlayError* guide = FirstWrongIdiom();
    ASSERT_TRUE(guide) << how;
    end(*guide);
    // `guide` may no longer point at anything after this, so the check searches the scene instead.
    driver.Wait(0.3);
    EXPECT_FALSE(Guide<GuidePlayError>()) << how;
  }
}

TEST_F(GuidesFlow, TheIdleTipComesAfterTenSecondsWithoutATouchAndGoesAtTheNext) {
  Start(2);
  WaitForBoard();
  ASSERT_TRUE(Guide<GuidePlayIdle>());
  driver.Wait(2);
  // Restarts the idle count at a known moment, so the two seconds before it do not matter.
  driver.TapAt(kNowhere);
  driver.Wait(GuidePlayIdle::kIdleSeconds - 0.1);
  EXPECT_EQ(Guide<GuidePlayIdle>()->node().alpha, 0);
  driver.TapAt(kNowhere);  // At 9.9 s: the wait starts over.
  // Brings the time since the first tap to about 19.8 s, of which only the last 9.9 s are free of
  // touches, so the tip must still be hidden.
  driver.Wait(GuidePlayIdle::kIdleSeconds - 0.1);
  EXPECT_EQ(Guide<GuidePlayIdle>()->node().alpha, 0);
  EXPECT_FALSE(LocalSetting::Instance().idleGuideDone());
  // Passes ten seconds by about 0.4 s, which also has to be enough for the tip to fade in
  // completely.
  driver.Wait(0.5);
  GuidePlayIdle& guide = *Guide<GuidePlayIdle>();
  EXPECT_EQ(guide.node().alpha, 1);
  EXPECT_TRUE(LocalSetting::Instance().idleGuideDone());
  EXPECT_TRUE(OnScreen(guide.tip->node()));
  const Rect tip = guide.tip->node().worldBounds(), hint = Find("btnHint").worldBounds();
  EXPECT_LT(tip.max.x, hint.min.x) << "beside the hint button, pointing at it";
  // With the next check, this puts the middle of the button within the tip's height, so the tip is
  // level with the button and not merely to its left.
  EXPECT_GT(tip.max.y, hint.center().y);
  EXPECT_LT(tip.min.y, hint.center().y);
  for (const Ref<AnswerTile>& candidate : board().answers) {
    // Candidates that are gone or hidden cannot be covered.
    if (!candidate || !candidate->node().activeInHierarchy()) continue;
    EXPECT_TRUE(candidate->node().worldBounds().Intersection(tip).empty())
        << "the tip covers the candidate " << candidate->Word();
  }
  Snap("guide_idle_tip");
  driver.TapAt(kNowhere);
  driver.Wait(0.3);
  EXPECT_FALSE(Guide<GuidePlayIdle>());
}

TEST_F(GuidesFlow, TheIdleGuideLeavesWithTheLevelScreenAndComesBackWithTheNext) {
  Start(2);
  WaitForBoard();
  ASSERT_TRUE(Guide<GuidePlayIdle>());
  driver.Wait(2);
  driver.Tap("btnHome");
  ASSERT_TRUE(driver.WaitFor(::test::HomeIsUp, 10));
  // The guide leaves with the level although its tip never showed. Its flag stays unset, so the
  // next level makes it again.
  EXPECT_FALSE(Guide<GuidePlayIdle>());
  EXPECT_FALSE(LocalSetting::Instance().idleGuideDone()) << "the tip never showed";
  ::test::StartFromHome(driver);
  ASSERT_TRUE(driver.WaitFor(::test::BoardIsUp, 30));
  EXPECT_TRUE(Guide<GuidePlayIdle>());
}

// The level's cells, each less a graze at its edges.
std::vector<std::pair<const TileActor*, Rect>> CellBoxes(const TilesManager& board) {
  // Trimmed off each box so that a tip which only brushes a cell's border is not reported as
  // hiding it.
  constexpr Vec2 kGraze{6, 6};
  std::vector<std::pair<const TileActor*, Rect>> boxes;
  for (const auto& column : board.tiles)
    for (const Ref<TileActor>& cell : column)
      if (cell && cell->data && cell->data->State() != TileState::None && cell->node().activeInHierarchy())
        boxes.emplace_back(cell.get(), cell->node().worldBounds().Grown(-kGraze));
  return boxes;
}

// The first gold level on boards of different shapes: the tip leaves the rest of the board in sight, and the
// hand every other cell's character.
class GoldGuideFlow : public GuidesFlow, public ::testing::WithParamInterface<int> {};

TEST_P(GoldGuideFlow, PointsAtTheIngotsIdiomHidesNoOtherCellAndAnyTouchClosesIt) {
  const int goldLevel = GetParam();
  // The server has to place the gold level at this number before the game starts there, otherwise
  // the board would not be the one under test.
  server.SetDiamondLevelStart(goldLevel);
  Start(goldLevel);
  WaitForBoard();
  ASSERT_TRUE(
      driver.WaitFor([] { return Guide<GuideGoldPlay>() && Guide<GuideGoldPlay>()->node().alpha == 1; }, 5));
  EXPECT_EQ(Engine::Instance().preferences().GetInt(GuideMonitor::kGoldKey), 1);
  auto* gold = dynamic_cast<GoldLevelPerformance*>(SpecialLevelManager::Instance().performance());
  // The cast gives null if the level runs another kind of performance, and the target cell below
  // is taken from its special group.
  ASSERT_TRUE(gold && gold->currentSpecialGroup);
  // The hand is expected on the first cell that belongs to this idiom alone, not on a crossing
  // shared with another.
  const TileActor* first = board().groupManager.GetFirstNotCrossTile(*gold->currentSpecialGroup);
  GuideGoldPlay& guide = *Guide<GuideGoldPlay>();
  ExpectPointedAt(first->node());
  EXPECT_TRUE(driver.Sees(GuideGoldPlay::kText));
  EXPECT_TRUE(OnScreen(guide.tip->node()));
  const Rect tip = guide.tip->node().worldBounds();
  const Node& hand = *::test::PointingHand();
  for (const auto& [cell, box] : CellBoxes(board())) {
    EXPECT_TRUE(box.Intersection(tip).empty()) << "the tip hides the cell " << cell->data->word;
    // The hand is judged by a smaller box around the middle of the cell, where the character is,
    // so it may lie over a cell's edge; the tip is held to nearly the whole cell.
    const Rect middle = cell->node().worldBounds().Grown(-cell->node().worldBounds().size() * 0.25f);
    // The cell pointed at is exempt for the hand, which has to lie on it, but not for the tip.
    if (cell != first)
      EXPECT_FALSE(::test::Covers(hand, middle)) << "the hand hides the cell " << cell->data->word;
  }
  EXPECT_FALSE(::test::Covers(hand, tip)) << "the hand lies over the tip";
  Snap("guide_gold_level_" + std::to_string(goldLevel));
  // Unlike the fading guides above, this one must be gone with no wait in between.
  driver.TapAt(::test::Fingertip(hand));
  EXPECT_FALSE(Guide<GuideGoldPlay>()) << "at once";

  Start();
  WaitForBoard();
  // Gives a guide that comes up late the time to appear, so that its absence means something.
  driver.Wait(1);
  EXPECT_FALSE(Guide<GuideGoldPlay>()) << "once a device";
}

// The value serves as the gold level's number, the starting level and the ending of the snapshot's
// name.
INSTANTIATE_TEST_SUITE_P(Levels, GoldGuideFlow, ::testing::Values(5, 16, 33));

}  // namespace
}  // namespace game
