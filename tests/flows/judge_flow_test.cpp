#include <chrono>
#include <optional>
#include <string>

#include "app/app.h"
#include "data/init_mark.h"
#include "data/player_data.h"
#include "engine/input/input.h"
#include "flows/chip_card_by_taps.h"
#include "framework/time/time_util.h"
#include "home/home.h"
#include "home/start_from_home.h"
#include "modes/judge/play/judge_npc.h"
#include "modes/judge/play/judge_open_state.h"
#include "modes/judge/play/judge_play_rules.h"
#include "modes/judge/state/judge_data.h"
#include "modes/judge/window/judge_layer.h"
#include "net/requests/login.h"
#include "rewards/collection/scratch/chip_receive_layer.h"
#include "sandbox/game_server.h"
#include "sandbox/rules/judge.h"
#include "support/engine_test.h"
#include "support/tracked_events.h"

namespace game {
namespace {

using engine::Among;
using engine::Input;

// The real game on its own server, at a level where the judge quiz is open, played by taps from the home
// screen's mode menu.
class JudgeFlow : public ::test::PlayTest {
 protected:
  JudgeFlow() { Launch(); }

  // Starts the game, or starts it again on the same data as after a kill.
  void Launch() {
    app.reset();
    app.emplace(AppSetup{{.dataFolder = dataFolder.path(), .cashBags = false},
                         clock,
                         storage,
                         /*seed=*/1,
                         /*headless=*/true,
                         60});
    EXPECT_TRUE(driver.WaitFor([] { return ::test::HomeIsUp() && PlayerData::Instance().uid != 0; }, 30));
    ::test::CloseBoard(driver);
  }

  static JudgeData& judge() { return JudgeData::Ins(); }
  // What the server keeps of the player.
  Json ServerRecord() {
    Requets::KeyInfo ask;
    ask.uid = PlayerData::Instance().GetUidStr();
    const auto sent = ask.Send();
    EXPECT_TRUE(driver.WaitFor([&] { return sent->done; }, 5));
    return sent->response ? sent->response->value("data", Json::object()) : Json::object();
  }
  static bool Up(const std::string& name) {
    const engine::Node* node = root().FindDescendant(name);
    return node && node->activeInHierarchy();
  }
  // A part of the judge window, shown.
  static bool Shows(const std::string& name) {
    engine::Node* window = root().FindDescendant("JudgeLayer");
    const engine::Node* node = window ? window->FindDescendant(name) : nullptr;
    return node && node->activeInHierarchy();
  }
  static JudgeNPC& Claimant(const std::string& side) { return Find(side).Require<JudgeNPC>(); }
  static JudgeOpenState& Play() { return Find("OpenState").Require<JudgeOpenState>(); }

  // The network goes, as the next ping finds.
  void LoseNetwork() {
    app->localServer()->Script({.kind = sandbox::Outcome::Kind::Outage, .times = 0});
    ASSERT_TRUE(driver.WaitFor([] { return !InitMark::Instance().hasNetwork; }, 40));
  }
  void RegainNetwork() {
    app->localServer()->ClearScripts();
    ASSERT_TRUE(driver.WaitFor([] { return InitMark::Instance().hasNetwork; }, 40));
    driver.Wait(2);
  }

  void OpenJudge() {
    driver.Tap("玩法");
    ASSERT_TRUE(driver.WaitFor([] { return Up("MenuPanel") && Input::Instance().enabled; }, 5));
    driver.Tap("judege");
    ASSERT_TRUE(driver.WaitFor([] { return Up("JudgeLayer") && Input::Instance().enabled; }, 5));
    driver.Wait(1);
    // The day's first visit shows what a win brings.
    if (Up("PreviewReward")) {
      Snap("judge_preview");
      driver.Tap("知道了");
      driver.Wait(1);
    }
  }

  // Both claimants have spoken and wait for the verdict.
  void WaitForQuestion() {
    ASSERT_TRUE(
        driver.WaitFor([] { return Claimant("LeftNPC").canClick() && Claimant("RightNPC").canClick(); }, 10))
        << "a question after " << judge().CorrectCnt;
  }

  // Taps the claimant who holds the true character, or the impostor.
  void Pick(bool right) {
    WaitForQuestion();
    const ConfJudge& question = *Play().currentQuestion();
    const bool leftIsRight = judge::IsRightPick(question, Claimant("LeftNPC").Word());
    driver.Tap(leftIsRight == right ? "LeftNPC" : "RightNPC");
  }

  void StartGame() {
    driver.Tap("开始断案");
    WaitForQuestion();
  }

  // Right answers up to the 21st, which ends the game.
  void AnswerAllRight() {
    while (judge().CorrectCnt < judge::kQuestions && !HasFailure()) Pick(true);
  }

  // The reward popup after a win, taken; then the window waits for the next game.
  void TakeReward(const std::string& snap) {
    ASSERT_TRUE(driver.WaitFor([] { return Up("ItemReceiveLayer") && Input::Instance().enabled; }, 15));
    driver.Wait(1);
    Snap(snap);
    while (Up("ItemReceiveLayer")) {
      driver.Tap("btnNormal");
      driver.Wait(1.5);
    }
    driver.Wait(1);
    if (root().GetInChildren<ChipReceiveLayer>(Among::All)) RubTheCard();
    ASSERT_TRUE(driver.WaitFor(
        [] {
          return Find("JudgeLayer").Require<JudgeLayer>().CurrentStart() != judge::JudgeState::BoxNoOpen;
        },
        10));
    driver.Wait(0.5);
  }

  // The story chip that the server granted with a win, rubbed open and taken.
  void RubTheCard() {
    Snap("judge_chip");
    test::RubTheChipCard(driver);
  }

  // The clock runs out while a question stands.
  void WaitOutTheClock() {
    ASSERT_TRUE(driver.WaitFor([] { return Shows("TimeoverState"); }, judge::kGameSeconds + 5));
    driver.Wait(1);
  }

  std::optional<App> app;
};

TEST_F(JudgeFlow, OnlineAGameIsWonAfterAContinueByVideoAnotherRunsOutOfTimeAndAVideoBuysOneMore) {
  OpenJudge();
  Snap("judge_waiting");
  EXPECT_TRUE(driver.Sees("(今日还有3次挑战机会)"));

  StartGame();
  driver.Wait(0.6);  // the tiles and the bubbles come in
  Snap("judge_question");
  EXPECT_EQ(judge().RemainChances, 2) << "the server's count after the start";
  Pick(true);
  driver.Wait(0.3);
  Snap("judge_right");
  WaitForQuestion();
  EXPECT_EQ(judge().CorrectCnt, 1);

  const ConfJudge failed = *Play().currentQuestion();
  Pick(false);
  driver.Wait(0.3);
  Snap("judge_wrong");
  ASSERT_TRUE(driver.WaitFor([] { return Shows("ErrorState"); }, 5));
  driver.Wait(1);
  Snap("judge_wrong_detail");
  const int64_t frozen = Play().m_nRemainSecs();
  driver.Wait(5);
  EXPECT_EQ(Play().m_nRemainSecs(), frozen) << "the clock stands while the verdict is read";
  driver.Tap("btnContinue");
  EXPECT_TRUE(driver.WaitFor([this] { return driver.Sees("演示广告"); }, 5));
  WaitForQuestion();
  EXPECT_EQ(Play().currentQuestion()->id, failed.id) << "the same case again";
  EXPECT_EQ(Play().m_nRemainSecs(), frozen) << "the clock goes on from where it stopped";
  EXPECT_FALSE(judge().IsAnswerWrong);

  // The server's balances, which may hold pay the device has not read yet.
  const Json before = ServerRecord();
  const int energy = before.value("energy", -1);
  const int diamonds = before.value("diamond", -1);
  AnswerAllRight();
  TakeReward("judge_win");
  EXPECT_EQ(judge().StartTime, 0) << "the win is finished";
  EXPECT_EQ(judge().LocalPassedCount, 1);
  const std::vector<nlohmann::json> judged = ::test::TrackedEvents(dataFolder.path(), "judge");
  ASSERT_EQ(judged.size(), 2u) << "the start and the won game's finish";
  EXPECT_EQ(judged[0]["step"], "start");
  EXPECT_EQ(judged[1]["step"], "finish");
  EXPECT_TRUE(judged[1]["duration"].is_number_integer());
  // Paid once, by the server, and the device shows what the server holds.
  const Json held = ServerRecord();
  EXPECT_EQ(PlayerData::Instance().diamond, diamonds + sandbox::kJudgeDiamonds);
  EXPECT_EQ(held.value("diamond", -1), PlayerData::Instance().diamond);
  EXPECT_GE(PlayerData::Instance().energy, energy + sandbox::kJudgeEnergy);
  EXPECT_LT(PlayerData::Instance().energy, energy + 2 * sandbox::kJudgeEnergy);
  EXPECT_EQ(held.value("energy", -1), PlayerData::Instance().energy);
  EXPECT_TRUE(Shows("StartBtn")) << "the waiting screen, for the next game";

  StartGame();
  EXPECT_EQ(judge().RemainChances, 1);
  WaitOutTheClock();
  Snap("judge_time_over");
  EXPECT_EQ(judge().StartTime, 0) << "the clock finished the game although it hid its own panel";
  EXPECT_TRUE(driver.Sees("你答对了0题"));
  EXPECT_TRUE(driver.Sees("今天还剩 1 次挑战机会"));
  driver.Tap("btnOverClose");
  ASSERT_TRUE(driver.WaitFor([] { return Shows("StartBtn"); }, 5));

  StartGame();
  Pick(false);
  ASSERT_TRUE(driver.WaitFor([] { return Shows("ErrorState"); }, 5));
  driver.Tap("btnGiveUp");
  ASSERT_TRUE(driver.WaitFor([] { return Shows("CloseState"); }, 5));
  driver.Wait(1);
  Snap("judge_no_cases");
  EXPECT_TRUE(driver.Sees("没有案子可断了"));

  // The first bought game's start is refused: the start button comes back for another try.
  app->localServer()->Script({.kind = sandbox::Outcome::Kind::Refusal, .route = "game/typo/start"});
  driver.Tap("btnAgain");
  EXPECT_TRUE(driver.WaitFor([this] { return driver.Sees("演示广告"); }, 5));
  ASSERT_TRUE(driver.WaitFor([] { return Shows("StartBtn") && Input::Instance().enabled; }, 10));
  EXPECT_EQ(judge().GetLeftAdTime(), 2);
  StartGame();
  EXPECT_EQ(judge().RemainChances, 0) << "the bought game was the one left";

  Pick(false);
  ASSERT_TRUE(driver.WaitFor([] { return Shows("ErrorState"); }, 5));
  driver.Tap("btnGiveUp");
  ASSERT_TRUE(driver.WaitFor([] { return Shows("CloseState"); }, 5)) << "no game left after the bought one";
  driver.Tap("btnAgain");
  EXPECT_TRUE(driver.WaitFor([this] { return driver.Sees("演示广告"); }, 5));
  WaitForQuestion();
  EXPECT_FALSE(Shows("StartBtn")) << "a bought game starts at once";
  EXPECT_EQ(judge().GetLeftAdTime(), 1);

  driver.Tap("btnBack");
  ASSERT_TRUE(driver.WaitFor([] { return !root().FindDescendant("JudgeLayer"); }, 5));
  EXPECT_TRUE(driver.WaitFor(::test::HomeIsUp, 5));
}

// Whatever takes the impostor off the stage while she is being thrown out (hiding the panel does), the
// throw ends quietly and the game goes on.
TEST_F(JudgeFlow, AKickOutWhoseWifeIsGoneEndsQuietly) {
  OpenJudge();
  StartGame();
  Pick(true);
  ASSERT_TRUE(
      driver.WaitFor([] { return !Claimant("LeftNPC").HasNPC() || !Claimant("RightNPC").HasNPC(); }, 5));
  JudgeNPC& kicking = Claimant(Claimant("LeftNPC").HasNPC() ? "RightNPC" : "LeftNPC");
  engine::Node& stand = *kicking.node().FindDescendant("Stand");
  ASSERT_EQ(stand.childCount(), 1) << "she is still there, waiting to be thrown";
  for (engine::Node& wife : stand.children()) wife.Destroy();
  driver.Wait(1.5);
  WaitForQuestion();
  EXPECT_EQ(judge().CorrectCnt, 1) << "the next case";
}

TEST_F(JudgeFlow, OfflineAGameIsWonAnotherRunsOutOfTimeAndTheContinueWaitsForTheNetwork) {
  LoseNetwork();
  OpenJudge();
  StartGame();
  EXPECT_EQ(judge().RemainChances, 2);
  AnswerAllRight();
  TakeReward("judge_win_offline");
  EXPECT_EQ(judge().LocalPassedCount, 1) << "the win waits for the next push";

  StartGame();
  driver.Wait(0.6);  // the tiles and the bubbles come in
  Snap("judge_question_offline");
  Pick(true);
  driver.Wait(0.3);
  Snap("judge_right_offline");
  WaitOutTheClock();
  Snap("judge_time_over_offline");
  EXPECT_TRUE(driver.Sees("你答对了1题"));
  driver.Tap("btnOverClose");
  ASSERT_TRUE(driver.WaitFor([] { return Shows("StartBtn"); }, 5));

  StartGame();
  Pick(false);
  driver.Wait(0.3);
  Snap("judge_wrong_offline");
  ASSERT_TRUE(driver.WaitFor([] { return Shows("ErrorState"); }, 5));
  driver.Wait(1);
  Snap("judge_wrong_detail_offline");
  driver.Tap("btnContinue");
  EXPECT_TRUE(driver.WaitFor([this] { return driver.Sees("无法连接，请检查网络"); }, 3));
  driver.Wait(1);
  EXPECT_TRUE(Shows("ErrorState")) << "no video without the network: the verdict stays";

  RegainNetwork();
  // The reconnect has paid the offline win, and the device has read it.
  const Json before = ServerRecord();
  const int diamonds = before.value("diamond", -1);
  const int energy = before.value("energy", -1);
  EXPECT_EQ(PlayerData::Instance().diamond, diamonds);
  driver.Tap("btnContinue");
  WaitForQuestion();
  EXPECT_FALSE(Shows("ErrorState"));
  AnswerAllRight();
  TakeReward("judge_win_after_network");
  EXPECT_EQ(judge().RemainChances, 0);
  EXPECT_TRUE(Shows("CloseState"));
  // The game begun offline has no end on the server to pay it: the push before the popup's refresh does,
  // once, and the device shows what the server holds.
  const Json held = ServerRecord();
  EXPECT_EQ(held.value("diamond", -1), diamonds + sandbox::kJudgeDiamonds);
  EXPECT_EQ(PlayerData::Instance().diamond, held.value("diamond", -1));
  EXPECT_GE(held.value("energy", -1), energy + sandbox::kJudgeEnergy);
  EXPECT_LT(held.value("energy", -1), energy + 2 * sandbox::kJudgeEnergy);
  EXPECT_EQ(PlayerData::Instance().energy, held.value("energy", -1));

  clock.SetNow(clock.Now() + std::chrono::hours(24));
  Launch();
  OpenJudge();
  EXPECT_TRUE(driver.Sees("(今日还有3次挑战机会)")) << "the next day restores the chances";
  EXPECT_TRUE(Shows("StartBtn"));
}

TEST_F(JudgeFlow, AGameLeftAndReopenedGoesOnWithTheTimeAwayCounted) {
  LoseNetwork();
  OpenJudge();
  StartGame();
  Pick(true);
  WaitForQuestion();
  const int question = Play().currentQuestion()->id;
  const int64_t before = Play().m_nRemainSecs();
  engine().SetPaused(true);
  driver.Wait(30);
  engine().SetPaused(false);
  driver.Wait(0.1);
  const int64_t left = Play().m_nRemainSecs();
  EXPECT_NEAR(static_cast<double>(left), static_cast<double>(before - 30), 1) << "the time paused counts";
  // The return from a pause checks in with the server first.
  ASSERT_TRUE(driver.WaitFor([] { return !Up("Waiting") && Input::Instance().enabled; }, 10));
  driver.Tap("btnBack");
  ASSERT_TRUE(driver.WaitFor([] { return !root().FindDescendant("JudgeLayer"); }, 5));
  ASSERT_TRUE(driver.WaitFor([] { return Up("MenuPanel") && Input::Instance().enabled; }, 5))
      << "back to the mode menu";
  driver.Tap("btnClose");
  driver.Wait(40);
  OpenJudge();
  WaitForQuestion();
  EXPECT_EQ(Play().currentQuestion()->id, question);
  EXPECT_EQ(judge().CorrectCnt, 1);
  EXPECT_NEAR(static_cast<double>(Play().m_nRemainSecs()), static_cast<double>(left - 42), 2)
      << "the time away counts";
}

}  // namespace
}  // namespace game
