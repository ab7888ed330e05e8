/*
 * Plays whole runs of the chain game without its real views. The fixture scripts the server,
 * shortens the countdown to five seconds and replaces the view hooks by counters and a gate that
 * can hold a level change open. A run goes from ReqStart to StartGame, then through Answer calls
 * that fill the row; a right row moves on, and the eighth leads to the end request and the
 * rewards. The tests also interrupt that path with hints, time running out, restart, quit and
 * destruction of the game.
 */
#include "modes/chain/game/idiom_chain_game.h"

#include <gmock/gmock.h>

#include "engine/task/wait.h"
#include "framework/events/game_global.h"
#include "framework/time/timer_tool.h"
#include "modes/chain/generator/idiom_chain_generator.h"
#include "modes/chain/state/idiom_chain_data.h"
#include "rewards/collection/scratch/chip_receive_layer.h"
#include "rewards/popup/item_receive_fixture.h"

namespace game {
namespace {

using testing::ElementsAre;

constexpr char kStart[] = "game/long/start";
constexpr char kEnd[] = "game/long/end";
// A grant leaves two plays and gives chip 23, the number that the end request must send back.
constexpr char kGranted[] = R"({"errcode":0,"data":{"countLeft":2,"slotID":23}})";
constexpr char kRefused[] = R"({"errcode":42001,"errmsg":"no plays"})";

// An animation that ends when the test opens it.
Task<> Gate(std::shared_ptr<bool> open) {
  // The condition holds its own copy of the shared pointer, so the flag stays valid for as long as
  // the wait does, even if the test has let go of it.
  co_await Until([open] { return *open; });
}

// A run of the chain on the real word lists, with views that only count what they are asked, and the stand-in
// ad network for the videos.
class ChainGameTest : public test::ItemReceiveTest {
 protected:
  // The configuration and the start reply are in place before the game is made. The small numbers
  // keep the tests short and the rewards easy to tell apart: 2 is the base reward, 20 the
  // diamonds.
  ChainGameTest() {
    player().tipCnt = 3;
    conf().loong.duration = 5;
    conf().loong.baseReward = 2;
    conf().loong.diamondReward = 20;
    generator().toast = [this](const std::string& text) { toasts.push_back(text); };
    Await(generator().InitGenerator());
    server.Answer(kStart, kGranted);
    Events().OnGameAction.Add(&owner, [this] { ++actions; });
    Events().OnIdiomChainFinishAllLevel.Add(&owner, [this] { ++finished; });
    Events().OnIdiomChainQuit.Add(&owner, [this] { ++quits; });

    MakeGame();
  }
  ~ChainGameTest() override {
    generator().DestoryGenerator();
    IdiomChainData::Dispose();
  }

  // The game area as the panel sets it up: the countdown and the sliding group bound, the views counted.
  void MakeGame() {
    Node& node = gameUI().AddChild("chainGame");
    // Kept inactive until the timer, the group and the hooks are bound, so that the game does not
    // become active with these fields unset.
    node.SetActive(false);
    TimerTool& timer = node.AddChild("timer").Add<TimerTool>();
    Node& idiom = node.AddChild("groupIdiom");
    game = &node.Add<IdiomChainGame>();
    game->timer = &timer;
    game->groupIdiom = &idiom;
    game->views.showTimeOver = [this] { ++timeOvers; };
    game->views.playFinishOneLevelAni = [this] { return Gate(levelGate); };
    node.SetActive(true);
  }

  static IdiomChainGenerator& generator() { return IdiomChainGenerator::Instance(); }
  static IdiomChainData& data() { return IdiomChainData::Instance(); }
  static IdiomChainLevelData& level() { return *data().levelData; }

  // The request comes first because it brings the chip and spends the play; StartGame then sets up
  // the level. Returning after the slide-in matters, as picks made during it would change nothing.
  void StartRun() {
    ASSERT_TRUE(Await(game->ReqStart()));
    game->StartGame();
    ASSERT_TRUE(driver.WaitFor([this] { return game->isInRun() && !game->isPerforming(); }, 5));
  }
  // The free, visible candidate of a character.
  static IdiomChainAnswerItemData* Free(const std::string& character) {
    for (const auto& candidate : level().answerItems)
      if (candidate->tile == character && !candidate->questionItemData() && !candidate->isShield())
        return candidate.get();
    return nullptr;
  }
  // Picks the characters of slots 1 to 3 in turn; answers the idiom.
  std::string Form(std::string idiom) {
    // Splits the idiom into characters, not bytes. Index 0 is the start character already in the
    // row, so for 一心一意 the picks are 心, 一, 意.
    const std::vector<std::string> characters = IdiomChainCharacters(idiom);
    for (size_t k = 1; k < characters.size(); ++k) {
      IdiomChainAnswerItemData* candidate = Free(characters[k]);
      EXPECT_TRUE(candidate) << characters[k] << " of " << idiom;
      // A missing candidate is reported above and skipped here, so the helper does not follow a
      // null pointer.
      if (candidate) game->Answer(*candidate, false);
    }
    return idiom;
  }
  std::string Start() const { return level().startTile(); }

  engine::Object owner;
  Ref<IdiomChainGame> game;
  // Open by default, so the level animation ends at once. A test sets it to false to stay inside a
  // level change.
  std::shared_ptr<bool> levelGate = std::make_shared<bool>(true);
  std::vector<std::string> toasts;
  int actions = 0;
  int finished = 0;
  int quits = 0;
  int timeOvers = 0;
};

// The generator is asked before the server, so that a start it cannot serve costs no play; a second tap
// while the first waits for the server sends nothing.
TEST_F(ChainGameTest, AStartAsksTheGeneratorAndTheNetworkFirstAndSpendsOnePlayForTwoTaps) {
  // Without its word lists the generator cannot serve a run, so the start is turned down with a
  // message.
  generator().DestoryGenerator();
  EXPECT_FALSE(Await(game->ReqStart()));
  driver.Until("正在生成配置，请稍候再试~");
  // Has an idiom, but none in the list that a run may begin with.
  generator().Build({}, {"意气风发"}, {});
  EXPECT_FALSE(Await(game->ReqStart())) << "no easy idiom to begin a run with";
  Await(generator().InitGenerator());
  SetOnline(false);
  EXPECT_FALSE(Await(game->ReqStart()));
  // Covers all three failed starts so far: no generator, no easy idiom and no network.
  EXPECT_TRUE(server.Sent(kStart).empty());

  SetOnline(true);
  // The first request is left pending while the second is made; awaiting it straight away would
  // not test the double tap.
  const Task<bool> first = game->ReqStart();
  EXPECT_FALSE(Await(game->ReqStart())) << "a second tap while the first is answered";
  EXPECT_TRUE(Await(first));
  EXPECT_EQ(server.Sent(kStart).size(), 1u);
  EXPECT_EQ(data().chipId, 23);

  server.Answer(kStart, kRefused);
  EXPECT_FALSE(Await(game->ReqStart()));
  driver.Until("休息一下，明天再来吧~");
}

TEST_F(ChainGameTest, EachLevelStartsWithTheLastCharacterOfTheIdiomFormedAndTheEighthPaysOnce) {
  StartRun();
  // The first level accepts one idiom and offers five candidates. The second offers ten, and later
  // ones fifteen.
  EXPECT_EQ(level().listIdiomRight.size(), 1u);
  EXPECT_EQ(level().answerItems.size(), 5u);
  EXPECT_GT(actions, 0) << "the first level raises a game action";
  for (int completed = 1; completed <= 8; ++completed) {
    // Any accepted idiom finishes the level, the last one as well as the first.
    const std::string formed = Form(level().listIdiomRight.back());
    // Read before any wait, because the counter rises with the last pick and not when the
    // animation ends.
    EXPECT_EQ(data().curLevel, completed) << formed;
    if (completed == 8) break;
    ASSERT_TRUE(driver.WaitFor([this] { return !game->isPerforming(); }, 5));
    // The link to the last idiom is checked only if no toast came up. Clearing the list each round
    // makes one toast excuse one level at most.
    if (toasts.empty()) EXPECT_EQ(Start(), IdiomChainCharacters(formed).back()) << formed;
    toasts.clear();
    EXPECT_EQ(level().answerItems.size(), completed == 1 ? 10u : 15u);
  }
  ASSERT_TRUE(driver.WaitFor([] { return ItemReceiveLayer::instance() != nullptr; }, 10)) << "no reward";
  ASSERT_EQ(server.Sent(kEnd).size(), 1u);
  EXPECT_EQ(server.Sent(kEnd).front().at("uid"), "42");
  EXPECT_EQ(server.Sent(kEnd).front().at("slotID"), "23");
  std::vector<std::pair<ItemType, int>> shown;
  // Takes at most two rewards and stops early if the layer has gone, so a missing reward fails the
  // comparison below instead of following a null layer.
  for (int entry = 0; entry < 2 && ItemReceiveLayer::instance(); ++entry) {
    ASSERT_TRUE(driver.WaitFor([] { return ItemReceiveLayer::instance()->currentReward() != nullptr; }, 5));
    driver.Wait(1);
    const ItemReceiveData& reward = *ItemReceiveLayer::instance()->currentReward();
    // Type and count are copied before the tap, because the tap moves on from this reward.
    shown.emplace_back(reward.node.type, reward.node.count);
    EXPECT_TRUE(reward.showDouble);
    driver.Tap("btnNormal");
  }
  EXPECT_THAT(shown, ElementsAre(std::pair(ItemType::Energy, 2), std::pair(ItemType::Diamond, 20)));
  // The run counts as finished after both rewards are dismissed, and the level counter is then
  // back at 0.
  ASSERT_TRUE(driver.WaitFor([this] { return finished == 1; }, 10));
  EXPECT_EQ(data().curLevel, 0);
  EXPECT_TRUE(driver.WaitFor([] { return gameUI().GetInChildren<ChipReceiveLayer>() != nullptr; }, 5))
      << "the run's story chip";
  // Checked again after everything has played out, so that a second request sent late is caught
  // too.
  EXPECT_EQ(server.Sent(kEnd).size(), 1u);
}

TEST_F(ChainGameTest, AFullWrongRowKeepsTheSelectionAndHintsClearTheEntriesThenPlaceTheFirstIdiom) {
  StartRun();
  const std::vector<std::string> wanted = IdiomChainCharacters(level().listIdiomRight.front());
  IdiomChainAnswerItemData* distractor = nullptr;
  for (const auto& candidate : level().answerItems)
    if (std::ranges::find(wanted.begin() + 1, wanted.end(), candidate->tile) == wanted.end())
      distractor = candidate.get();
  ASSERT_TRUE(distractor);
  // The distractor goes to slot 1 and two right characters to slots 2 and 3, so the row is full
  // with one mistake.
  game->Answer(*distractor, false);
  game->Answer(*Free(wanted[2]), false);
  game->Answer(*Free(wanted[3]), false);
  EXPECT_TRUE(level().isFillAll);
  EXPECT_FALSE(level().isAllRight);
  EXPECT_EQ(level().curSelectedData().index, 3) << "no empty slot to move on to";
  // Slot 3 is still selected, so this pick goes there although the row is full.
  game->Answer(*Free(wanted[1]), false);
  EXPECT_EQ(level().slot(3).answerData()->tile, wanted[1]) << "the pick replaces the slot filled last";
  EXPECT_TRUE(Free(wanted[3])) << "and its candidate is back";

  Await(game->TryUseTip());
  EXPECT_EQ(player().tipCnt, 2);
  for (int slot = 1; slot <= 3; ++slot) EXPECT_FALSE(level().slot(slot).answerData()) << "entries cleared";
  // Five candidates less the three that the idiom needs leaves two to hide.
  EXPECT_EQ(std::ranges::count_if(level().answerItems, [](const auto& c) { return c->isShield(); }), 2)
      << "only the candidates of the first idiom stay";
  // The second hint fills from the end: slot 3 gets its character, and the selection is at slot 1
  // again.
  Await(game->TryUseTip());
  ASSERT_TRUE(level().slot(3).answerData());
  EXPECT_EQ(level().slot(3).answerData()->tile, wanted[3]);
  EXPECT_TRUE(level().slot(3).isTipSet);
  EXPECT_EQ(level().curSelectedData().index, 1);
  game->UnAnswer(level().slot(3));
  EXPECT_TRUE(level().slot(3).answerData()) << "a hinted candidate stays";

  *levelGate = false;
  // Slots 1 and 2 complete the row, with the hinted character in slot 3 counting as any other. The
  // gate is closed, so the game stays in the level change for the checks below.
  game->Answer(*Free(wanted[1]), false);
  game->Answer(*Free(wanted[2]), false);
  EXPECT_EQ(data().curLevel, 1);
  ASSERT_TRUE(game->isPerforming());
  const int before = actions;
  game->Answer(*level().answerItems.front(), false);
  EXPECT_EQ(actions, before + 1) << "a pick during the level change is heard";
  EXPECT_EQ(level().GetCurAnswer(), level().listIdiomRight.front()) << "and changes nothing";
  const int tips = player().tipCnt;
  // During a level change the hint button must not spend a tip.
  game->OnBtnTipClick();
  EXPECT_EQ(player().tipCnt, tips);
}

// The countdown ends during a level change: the offer waits for the next level. The eighth right row stops
// the countdown, so no offer opens over the run's end.
TEST_F(ChainGameTest, TheTimeOverOfferWaitsForALevelChangeAndNeverComesAfterTheEighthRow) {
  StartRun();
  *levelGate = false;
  Form(level().listIdiomRight.front());
  // One second more than the countdown, so the time runs out while the gate still holds the level
  // change.
  driver.Wait(6);
  EXPECT_EQ(timeOvers, 0);
  *levelGate = true;
  ASSERT_TRUE(driver.WaitFor([this] { return timeOvers == 1; }, 2));
  EXPECT_FALSE(game->isPerforming());
  EXPECT_EQ(data().curLevel, 1);

  // A restart asks the server again and begins at level 0, whatever the old run had reached.
  ASSERT_TRUE(Await(game->ReStartGame()));
  ASSERT_TRUE(driver.WaitFor([this] { return game->isInRun() && !game->isPerforming(); }, 5));
  EXPECT_EQ(data().curLevel, 0);
  while (data().curLevel < 7) {
    Form(level().listIdiomRight.front());
    ASSERT_TRUE(driver.WaitFor([this] { return !game->isPerforming(); }, 2));
  }
  *levelGate = false;
  // The eighth row, with the gate closed so that the run's end cannot go on while the timer is
  // watched.
  Form(level().listIdiomRight.front());
  const float stopped = game->timer->GetCurTotalTime();
  driver.Wait(6);
  EXPECT_FLOAT_EQ(game->timer->GetCurTotalTime(), stopped) << "the eighth row stopped the countdown";
  EXPECT_EQ(timeOvers, 1);
}

TEST_F(ChainGameTest, ARefusedRestartLeavesTheLevelJudgingAndAQuitEndsTheRunWithoutARequest) {
  StartRun();
  driver.Wait(6);
  ASSERT_EQ(timeOvers, 1);
  // The refusal arrives while the time-over offer is up; the old level must stay usable.
  server.Answer(kStart, kRefused);
  EXPECT_FALSE(Await(game->ReStartGame()));
  EXPECT_TRUE(level().isJudging());
  Form(level().listIdiomRight.front());
  EXPECT_EQ(data().curLevel, 1) << "the row under the offer is still judged";
  ASSERT_TRUE(driver.WaitFor([this] { return !game->isPerforming(); }, 2));

  Await(game->QuitCurLevel());
  EXPECT_EQ(quits, 1);
  EXPECT_FALSE(game->isInRun());
  EXPECT_FALSE(level().isJudging());
  EXPECT_EQ(data().curLevel, 1) << "the counter keeps the levels completed";
  // A run that is quit earns nothing, so the end request is not sent.
  EXPECT_TRUE(server.Sent(kEnd).empty());
  driver.Wait(6);
  EXPECT_EQ(timeOvers, 1) << "the countdown stopped with the quit";
}

// A hint without tips and a continue each wait for a whole video; the hint's video holds the countdown.
TEST_F(ChainGameTest, AHintWithoutTipsAndAContinueEachTakeAWholeVideo) {
  player().tipCnt = 0;
  StartRun();
  const auto shielded = [] {
    return std::ranges::count_if(level().answerItems, [](const auto& c) { return c->isShield(); });
  };
  // Held and not awaited at once, because the video card has to be tapped before the task can
  // finish.
  Task<> hint = game->TryUseTip();
  ASSERT_TRUE(driver.WaitFor([this] { return CardUp(); }, 5));
  driver.Tap("提前关闭");
  Await(hint);
  EXPECT_EQ(shielded(), 0) << "a video closed early gives no hint";

  const float before = game->timer->GetCurTotalTime();
  hint = game->TryUseTip();
  ASSERT_TRUE(WatchCard());
  Await(hint);
  EXPECT_EQ(shielded(), 2);
  // The timer reports elapsed time, so a countdown that ran on during the video would show here as
  // a larger difference.
  EXPECT_LT(game->timer->GetCurTotalTime() - before, 0.5f) << "the countdown held still during the video";

  driver.Wait(6);
  ASSERT_EQ(timeOvers, 1);
  const Task<bool> more = game->ExpendTime();
  ASSERT_TRUE(WatchCard());
  EXPECT_TRUE(Await(more));
  // Elapsed time is back near zero, so the player gets the full five seconds and not a remainder.
  EXPECT_LT(game->timer->GetCurTotalTime(), 1.0f) << "the whole countdown again";
  driver.Wait(6);
  EXPECT_EQ(timeOvers, 2);
}

// The window may close at any moment: the run's flows end with it, and nothing of them runs on.
TEST_F(ChainGameTest, ClosingTheGameDuringALevelChangeOrTheEndRequestLeavesNothingRunning) {
  // The first pass closes the game while the gate holds a level change, the second after the
  // eighth row with the end request set to fail.
  for (const bool atTheEnd : {false, true}) {
    StartRun();
    if (atTheEnd) {
      while (data().curLevel < 7) Form(level().listIdiomRight.front());
      server.Fail(kEnd);
    } else {
      *levelGate = false;
    }
    Form(level().listIdiomRight.front());
    driver.Frames(3);
    ASSERT_TRUE(game->isPerforming()) << atTheEnd;
    game->node().Destroy();
    driver.Frames(3);
    EXPECT_EQ(IdiomChainGame::Instance(), nullptr);
    EXPECT_FALSE(IdiomChainGame::IsPerforming());
    *levelGate = true;
    // Long enough for the five-second countdown to have run out, and the gate is open now, so a
    // flow that outlived the game would reach one of the counters.
    driver.Wait(8);
    EXPECT_EQ(finished + quits + timeOvers, 0) << atTheEnd;
    EXPECT_EQ(TakeFailures(), 0);
    // The first pass destroyed the game, so the second needs a new one.
    if (!atTheEnd) MakeGame();
  }
}

}  // namespace
}  // namespace game
