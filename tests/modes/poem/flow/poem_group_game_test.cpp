/*
 * Plays PoemGroupGame through its runs: requesting the bank, starting, placing answers, using
 * tips, timing out, quitting and losing its window midway. The fixture scripts the server's
 * replies and builds a small layout whose question, answer and duel areas are fakes writing to a
 * shared log, while the countdown is the full widget. A test usually calls RequestData, then
 * StartGame, then waits until no sequence is performing before it touches a level. Results are
 * read from the log, the PoemData singleton, the event counters, the sent requests and the tracked
 * events.
 */
#include "modes/poem/flow/poem_group_game.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "app/ads_wiring.h"
#include "app/analytics_wiring.h"
#include "data/channel_data.h"
#include "data/init_mark.h"
#include "data/progress/progress_test.h"
#include "engine/scene/component_registry.h"
#include "engine/task/wait.h"
#include "framework/events/game_global.h"
#include "framework/time/timer_tool.h"
#include "modes/poem/flow/poem_areas.h"
#include "modes/poem/model/poem_level_data.h"
#include "modes/poem/panel/poem_layer.h"
#include "modes/poem/state/poem_data.h"
#include "platform_bridge/ads/ad_platform_manager.h"
#include "platform_bridge/ads/video_manager.h"
#include "platform_bridge/analytics/track_util.h"
#include "rewards/popup/item_receive_layer.h"
#include "sandbox/ads/ad_network.h"
#include "support/tracked_events.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {

// Stand-ins for the screen's areas: they note what the run asks of them, and each sequence takes a while.
std::vector<std::string>& AreaLog() { return Singleton<std::vector<std::string>>(); }

// SetupSentence takes 0.1 s, so a level is not ready in the frame that starts it and a test has to
// wait for it.
class FakeQuestionArea : public PoemQuestionArea {
 public:
  void Init() override { AreaLog().emplace_back("question init"); }
  Task<> SetupSentence() override { co_await Delay(0.1); }
  void Appear() override {}
  void FadeInTipTileItem() override {}
  void ShowEndCurLevelAni() override { AreaLog().emplace_back("question solved"); }
  void Disappear() override {}
};

class FakeAnswerArea : public PoemAnswerArea {
 public:
  void Init() override {}
  // Finishes at once, which leaves the 0.1 s of SetupSentence as the set-up delay that the fakes
  // add.
  Task<> SetupAnswer() override { co_return; }
  void Appear() override {}
  void Disappear() override {}
};

// The seven sequences share Play, so they last equally long and differ only in their log entry.
class FakeDuelArea : public PoemDuelArea {
 public:
  Task<> PlayStartGameAni() override { return Play("start"); }
  Task<> PlayEnterNextLevelAni() override { return Play("next"); }
  Task<> PlayPassAni() override { return Play("pass"); }
  Task<> PlayCompleteAllAni() override { return Play("victory"); }
  Task<> PlayTimeoutAni() override { return Play("timeout"); }
  Task<> PlayContinueAni() override { return Play("continue"); }
  Task<> PlayQuitAni() override { return Play("quit"); }

 private:
  Task<> Play(std::string name) {
    // The entry is written before the delay, so a count in AreaLog says that a sequence has begun,
    // not that it has ended. Tests that need the end also wait for isPerforming to turn false.
    AreaLog().push_back(name);
    co_await Delay(0.3);
  }
};

// kLayout uses these class names as tags, so a fake that is renamed here must be renamed there as
// well.
REGISTER_COMPONENT(FakeQuestionArea);
REGISTER_COMPONENT(FakeAnswerArea);
REGISTER_COMPONENT(FakeDuelArea);

namespace {

constexpr char kStart[] = "game/poem/start_game";
constexpr char kFinish[] = "game/poem/finish_game";

// The timer attribute names the included PoemTime node, which ties the run to that countdown.
// Tests look up btnReturn and labelCurLevel by name, so these names must stay in step with the
// code below.
constexpr char kLayout[] = R"(
<node inset="0">
  <PoemGroupGame timer="groupTime"/>
  <node name="btnReturn" anchor="topLeft" pos="60 -60" size="80"><Image/><OnlyOneClickButton/></node>
  <node name="btnPreviewReward" anchor="topRight" pos="-60 -60" size="80"><Image/><OnlyOneClickButton/></node>
  <include layout="PoemDuel/PoemTime" name="groupTime"/>
  <node name="groupQuestion"><FakeQuestionArea/></node>
  <node name="groupAnswer"><FakeAnswerArea/></node>
  <node name="groupRole"><FakeDuelArea/></node>
  <node name="counter" anchor="top" pos="0 -60" size="120 50">
    <PoemGroupLevel/>
    <node name="labelCurLevel" inset="0"><TextEx/></node>
  </node>
</node>)";

// A run against a server that answers as told, with the real reward popup, ads and analytics stand-ins.
class PoemGroupGameTest : public test::ProgressTest {
 protected:
  PoemGroupGameTest() {
    player().uid = 42;
    // The tip test uses both of these up, so its third tip has to be paid for with a video.
    player().tipCnt = 2;
    conf().poemFight.baseReward = 2;
    conf().poemFight.diamondReward = 20;
    ChannelData::Init();
    game::InitMark::Instance().isNativeApp = true;
    ads = WireAds();
    VideoManager::Init();
    WireAnalytics();
    TrackUtil::Init();
    // AreaLog is a singleton and still holds the entries of the test before. It is emptied ahead
    // of Build because the new window logs "question init" when its areas are initialised.
    AreaLog().clear();
    Answer(30, {"床前明月光,疑是地上霜", "白日依山尽,黄河入海流", "红豆生南国,春来发几枝"});
    server.Answer(kFinish, R"({"errcode":0,"data":{"wife":-1}})");
    Events().OnPoemQuitLevel.Add(&owner, [this] { ++quits; });
    Events().OnPoemFinishAll.Add(&owner, [this] { ++finishes; });
    Events().OnPoemCountChange.Add(&owner, [this] { ++tipCounts; });
    window = &Build(kLayout, gameUI());
    // After these frames the areas have been initialised; the first test checks that before it
    // requests anything.
    driver.Frames(2);
  }
  // The ad platform is installed globally, so it is removed here and not left to the next test.
  ~PoemGroupGameTest() override { AdPlatformManager::Install(nullptr); }

  // Sets the reply to later start requests. A bank entry is one poem, played as one level, with
  // its lines joined by a comma; cooldown is the level's time in seconds.
  void Answer(int cooldown, const std::vector<std::string>& bank) {
    server.Answer(
        kStart,
        Json{{"errcode", 0}, {"data", {{"bank", bank}, {"Cooldown", cooldown}, {"GameLeft", 2}}}}.dump());
  }
  PoemGroupGame& game() { return window->Require<PoemGroupGame>(); }
  std::string Counter() const { return window->FindDescendant("labelCurLevel")->Require<TextEx>().text(); }
  // Dereferences levelData unchecked, so a level must have been built first; WaitPlayable waits
  // for that.
  static PoemLevelData& level() { return *PoemData::Instance().levelData; }
  static PoemSentenceData& question() { return *level().questionLine(); }
  // isSet marks the characters given from the start. The rest come in line order, so the first
  // entry is the blank that a new level selects. The pointers belong to the current level: fetch
  // them again once the next one is built.
  static std::vector<PoemTileData*> Blanks() {
    std::vector<PoemTileData*> blanks;
    for (const auto& slot : question().listTile)
      if (!slot->isSet) blanks.push_back(slot.get());
    return blanks;
  }
  // A free candidate that carries, or does not carry, the slot's character.
  static PoemAnswerData* Candidate(const PoemTileData& slot, bool right) {
    // Comparing the match with right lets one loop serve both wishes: with right false, a free
    // candidate passes if its character differs from the slot's. The result is null when none
    // fits, and most callers dereference it directly.
    for (const auto& answer : level().listAnswers)
      if (!answer->inUse() && (answer->tile == slot.tile) == right) return answer.get();
    return nullptr;
  }
  static int Visible() {
    return static_cast<int>(
        std::ranges::count_if(level().listAnswers, [](const auto& a) { return !a->isHide(); }));
  }
  int Logged(const std::string& entry) const {
    return static_cast<int>(std::ranges::count(AreaLog(), entry));
  }

  // Until the level is playable: the run has begun and no sequence plays.
  void Begin() {
    // A failed ASSERT leaves only the function it stands in, so the calling test would still go on
    // after this one.
    ASSERT_TRUE(Await(game().RequestData()));
    game().StartGame(false);
    WaitPlayable();
  }
  void WaitPlayable() {
    // levelData is checked too, because a run in which nothing performs may not have a level yet.
    ASSERT_TRUE(driver.WaitFor([this] { return !game().isPerforming() && PoemData::Instance().levelData; }));
  }
  void Solve() {
    for (PoemTileData* blank : Blanks()) {
      // SetAnswer fills the selected slot, so the blank is selected first. With two blanks, the
      // second placement completes the line and sets off the pass before SetAnswer returns.
      game().SelectTile(*blank);
      ASSERT_TRUE(game().SetAnswer(*Candidate(*blank, true), false));
    }
  }

  engine::Object owner;
  Node* window = nullptr;
  std::shared_ptr<sandbox::AdNetwork> ads;
  int quits = 0, finishes = 0, tipCounts = 0;
};

TEST_F(PoemGroupGameTest, ARunOfThreePoemsCountsItsLevelsAndPaysOnceAtItsEnd) {
  EXPECT_EQ(Logged("question init"), 1);
  ASSERT_TRUE(Await(game().RequestData()));
  EXPECT_EQ(Counter(), "1/3") << "drawn again once the bank has come";
  game().StartGame(false);
  for (int pass = 1; pass <= 3; ++pass) {
    WaitPlayable();
    EXPECT_EQ(Counter(), std::to_string(pass) + "/3");
    EXPECT_EQ(question().blankCount(), 2);
    Solve();
    EXPECT_TRUE(game().isPerforming()) << "the pass begins inside the last placement";
    EXPECT_FALSE(game().SetAnswer(*level().listAnswers.front(), false)) << "refused during the pass";
    // Waits for the pass to be logged as begun. WaitPlayable at the top of the loop then sits out
    // the rest of it and the entrance of the next level.
    ASSERT_TRUE(driver.WaitFor([&] { return Logged("pass") == pass; }));
  }
  ASSERT_TRUE(driver.WaitFor([] { return ItemReceiveLayer::instance() != nullptr; }, 10));
  EXPECT_EQ(Counter(), "3/3") << "the rewards show over the last level's figure";
  // Three levels have two transitions between them; the third pass leads to the victory sequence
  // instead.
  EXPECT_EQ(Logged("next"), 2);
  EXPECT_EQ(Logged("victory"), 1);
  EXPECT_EQ(PoemData::Instance().level(), -1);
  EXPECT_EQ(finishes, 0) << "not before the rewards are taken";
  for (int i = 0; i < 2; ++i) {
    driver.Wait(1);
    driver.Tap("btnNormal");
  }
  ASSERT_TRUE(driver.WaitFor([this] { return finishes == 1; }, 10));
  // One finish request and one end event cover the whole run, although three levels were passed.
  EXPECT_EQ(server.Sent(kFinish).size(), 1u);
  const auto ends = test::TrackedEvents(dataFolder.path(), "poem_end");
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0]["success"], true);
  EXPECT_EQ(ends[0]["pass"], 3);
  EXPECT_EQ(test::TrackedEvents(dataFolder.path(), "poem_start").size(), 1u);
}

TEST_F(PoemGroupGameTest, APlacementMovesTheSelectionOnAndReplacesWhatTheSlotHeld) {
  Begin();
  const std::vector<PoemTileData*> blanks = Blanks();
  ASSERT_EQ(blanks.size(), 2u);
  EXPECT_EQ(level().curSelected(), blanks[0]->pos);
  PoemAnswerData* wrong = Candidate(*blanks[0], false);
  ASSERT_TRUE(game().SetAnswer(*wrong, false));
  EXPECT_EQ(level().curSelected(), blanks[1]->pos);

  game().SelectTile(*blanks[0]);
  // The first wrong candidate is still in use, so Candidate returns another one and this placement
  // has something to replace.
  PoemAnswerData* other = Candidate(*blanks[0], false);
  ASSERT_TRUE(game().SetAnswer(*other, false));
  EXPECT_EQ(wrong->tileData(), nullptr) << "the slot's candidate is returned";
  EXPECT_EQ(blanks[0]->answerData(), other);
  EXPECT_EQ(level().curSelected(), blanks[1]->pos);

  ASSERT_TRUE(game().SetAnswer(*Candidate(*blanks[1], true), false));
  EXPECT_EQ(level().curSelected(), blanks[1]->pos) << "no empty blank left: it stays";
  // Both blanks are full but the first is wrong: the line counts as finished without being
  // correct, and no pass begins.
  EXPECT_TRUE(question().isFinished());
  EXPECT_FALSE(question().isCorrect());
  EXPECT_FALSE(game().isPerforming());

  // idxTipTile holds positions in listTile, so this picks the first given character of the line.
  const PoemTileData& given = *question().listTile[question().idxTipTile.front()];
  game().SelectTile(const_cast<PoemTileData&>(given));
  EXPECT_EQ(level().curSelected(), blanks[1]->pos) << "a given character takes no candidate";

  game().UnSetAnswer(*blanks[0]);
  EXPECT_EQ(other->tileData(), nullptr);
  EXPECT_FALSE(question().isFinished());
}

TEST_F(PoemGroupGameTest, TheFirstTipTakesTheWrongCandidatesAwayAndTheNextFillsTheSelectedBlank) {
  Begin();
  const std::vector<PoemTileData*> blanks = Blanks();
  PoemAnswerData* mine = Candidate(*blanks[0], false);
  // A wrong candidate goes in first, to give the tip something to take out.
  game().SetAnswer(*mine, false);
  game().TryUseTip();
  EXPECT_EQ(blanks[0]->answerData(), nullptr) << "the player's own placement is taken out";
  EXPECT_EQ(Visible(), 2) << "one candidate per blank is left";
  for (const PoemTileData* blank : blanks)
    EXPECT_EQ(blank->answerData(), nullptr) << "the first tip fills nothing";
  EXPECT_EQ(player().tipCnt, 1);
  EXPECT_EQ(tipCounts, 1);

  game().SelectTile(*blanks[1]);
  game().TryUseTip();
  ASSERT_NE(blanks[1]->answerData(), nullptr);
  EXPECT_EQ(blanks[1]->answerData()->tile, blanks[1]->tile);
  EXPECT_TRUE(blanks[1]->isTipSet);
  EXPECT_EQ(player().tipCnt, 0);

  // With no tip left a video pays for it, and the countdown waits for the video.
  game().SelectTile(*blanks[1]);
  // GetCurTotalTime counts up from the level's start. An unchanged value means that the clock is
  // held, and growth by more than 0.5 s means that it runs again after the video.
  const float before = game().timer().GetCurTotalTime();
  game().TryUseTip();
  driver.Wait(2);
  EXPECT_NEAR(game().timer().GetCurTotalTime(), before, 0.05) << "paused while the video plays";
  ASSERT_TRUE(driver.WaitFor([&] { return game().timer().GetCurTotalTime() > before + 0.5f; }, 40));
  EXPECT_NE(blanks[1]->answerData(), nullptr) << "the tip's own placement stays";
  EXPECT_EQ(blanks[0]->answerData(), nullptr)
      << "its blank holds its tip, and no other candidate has the character";
  const auto tips = test::TrackedEvents(dataFolder.path(), "use_tip");
  ASSERT_EQ(tips.size(), 3u);
  // tipLeft is the count before the tip is spent: 2 on the first use, after which the player has
  // 1.
  EXPECT_EQ(tips[0]["tipLeft"], 2);
  EXPECT_EQ(tips[2]["isAd"], true);
}

TEST_F(PoemGroupGameTest, ATimeOutOffersTheContinueUnlessTheLineIsRightAndAContinueKeepsThePlacements) {
  // With a level of 3 s, the wait of 3.5 s below runs past its end.
  Answer(3, {"床前明月光,疑是地上霜"});
  Begin();
  const std::vector<PoemTileData*> blanks = Blanks();
  game().SetAnswer(*Candidate(*blanks[0], true), false);
  driver.Wait(3.5);
  EXPECT_EQ(Logged("timeout"), 1);
  ASSERT_TRUE(driver.WaitFor([this] { return !game().isPerforming(); }));
  game().RestartCurLevel();
  ASSERT_TRUE(driver.WaitFor([this] { return Logged("continue") == 1 && !game().isPerforming(); }));
  EXPECT_NE(blanks[0]->answerData(), nullptr) << "the level is not built again";
  // An elapsed time near zero shows that the clock started over; had it merely resumed, it would
  // stand near 3 s.
  EXPECT_LT(game().timer().GetCurTotalTime(), 0.5f) << "the full time again";

  game().SetAnswer(*Candidate(*blanks[1], true), false);
  ASSERT_TRUE(question().isCorrect());
  // The clock is stopped while the line is already right, so the log must keep the single
  // "timeout" of the earlier round.
  game().timer().Stop(true);
  driver.Wait(0.1);
  EXPECT_EQ(Logged("timeout"), 1) << "a right line has no time-out";
}

TEST_F(PoemGroupGameTest, QuittingDuringTheSecondLevelSendsNothingAndCountsOnePass) {
  Begin();
  Solve();
  ASSERT_TRUE(driver.WaitFor([this] { return Logged("next") == 1 && !game().isPerforming(); }));
  PoemSentenceData& line = question();
  game().QuitLevel();
  EXPECT_TRUE(game().isPerforming());
  // Twice the 0.3 s that the fake quit sequence lasts, so the quit event and the reset of the
  // level to -1 are both due by now.
  driver.Wait(0.6);
  EXPECT_EQ(quits, 1);
  EXPECT_EQ(PoemData::Instance().level(), -1);
  EXPECT_TRUE(server.Sent(kFinish).empty());
  game().SetAnswer(*level().listAnswers.front(), false);
  EXPECT_FALSE(line.isFinished()) << "the ended level judges nothing";
  const auto ends = test::TrackedEvents(dataFolder.path(), "poem_end");
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0]["success"], false);
  // Counts completed levels: the first was solved, the second merely entered.
  EXPECT_EQ(ends[0]["pass"], 1);
}

TEST_F(PoemGroupGameTest, TheReturnButtonAsksFirstIsIgnoredDuringASequenceAndGivesWayToATimeOut) {
  Answer(3, {"床前明月光,疑是地上霜"});
  ASSERT_TRUE(Await(game().RequestData()));
  game().StartGame(false);
  // 0.1 s falls inside the 0.3 s start sequence, so the tap lands while it is still playing.
  driver.Wait(0.1);
  driver.Tap("btnReturn");
  driver.Wait(0.5);
  EXPECT_FALSE(driver.Sees("退 出")) << "ignored while the duel comes in";
  WaitPlayable();
  driver.Wait(0.6);
  driver.Tap("btnReturn");
  ASSERT_TRUE(driver.WaitFor([this] { return driver.Sees("退 出"); }, 2));
  // The 3 s level runs on behind the confirmation, so the time-out arrives while the dialog is
  // still open.
  ASSERT_TRUE(driver.WaitFor([this] { return Logged("timeout") == 1; }, 5));
  driver.Wait(0.2);
  EXPECT_FALSE(driver.Sees("退 出")) << "the time-out closes the confirmation";
  EXPECT_EQ(quits, 0);
}

TEST_F(PoemGroupGameTest, ARefusedOrSecondStartLeavesNoRun) {
  server.Answer(kStart, R"({"errcode":42001,"errmsg":""})");
  EXPECT_FALSE(Await(game().RequestData()));
  EXPECT_TRUE(PoemAutoGenerator::Instance().bank.empty());
  EXPECT_TRUE(driver.Sees("请求失败")) << "a refusal without words still says so";
  Answer(30, {"床前明月光,疑是地上霜"});
  // The request is under way as soon as the function is called, before anything awaits it, which
  // makes the next call the second one. That call fails without reaching the server: the two
  // requests counted below are the refused one and this one.
  const Task<bool> first = game().RequestData();
  EXPECT_FALSE(Await(game().RequestData())) << "a second tap during the start";
  EXPECT_TRUE(Await(first));
  EXPECT_EQ(server.Sent(kStart).size(), 2u);
}

// A bank that cannot be played fails the start after the server has spent a play on it: the page tells
// what is left, and offers a video once the day's plays are gone.
TEST_F(PoemGroupGameTest, AStartFailedOnItsBankShowsThePlaysItLeft) {
  window->Destroy();
  // The mode is locked until the player's level is above startLevel, so one more opens the page.
  player().level = conf().poemFight.startLevel + 1;
  struct Case {
    int left;
    poem::PoemLayerState page;
  };
  for (const Case& c : {Case{2, poem::PoemLayerState::Home}, Case{0, poem::PoemLayerState::HomeOnlyAd}}) {
    SCOPED_TRACE(c.left);
    // One more than the reply will say, so the page can show the right figure only by taking it
    // from the start that failed.
    PoemAutoGenerator::Instance().GameLeft = c.left + 1;
    Node& panel = Show("Festival/PoemLayer", gameUI());
    driver.Frames(2);
    PoemLayer& layer = panel.Require<PoemLayer>();
    server.Answer(kStart, Json{{"errcode", 0},
                               {"data", {{"bank", Json::array()}, {"Cooldown", 30}, {"GameLeft", c.left}}}}
                              .dump());
    Await(layer.OnBtnStartClick());
    EXPECT_EQ(layer.shown(), c.page);
    EXPECT_FALSE(panel.FindDescendant("groupGame")->activeSelf());
    if (c.page == poem::PoemLayerState::Home) {
      EXPECT_EQ(panel.FindDescendant("labelLeftTimes")->Require<TextEx>().text(),
                poem::LeftTimesText(c.left));
    } else {
      EXPECT_TRUE(panel.FindDescendant("btnAgain")->activeInHierarchy());
    }
    panel.Destroy();
    driver.Frames(2);
  }
  EXPECT_EQ(server.Sent(kStart).size(), 2u);
  // The window of the fixture was destroyed at the top; a new one keeps the pointer valid to the
  // end of the test.
  window = &Build(kLayout, gameUI());
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(PoemGroupGameTest, LeavingAtAnyMomentLeavesNothingRunning) {
  struct Moment {
    std::string name;
    std::function<void()> reach;
  };
  // The lambdas reach the run through game(), which looks at window when called, so they work on
  // the window rebuilt after the previous moment.
  const std::vector<Moment> moments = {
      {"during the start request", [this] { game().RequestData(); }},
      {"as the duel comes in",
       [this] {
         ASSERT_TRUE(Await(game().RequestData()));
         game().StartGame(false);
         driver.Wait(0.1);
       }},
      {"inside a pass",
       [this] {
         Begin();
         Solve();
         driver.Wait(0.5);
       }},
      {"during a tip's video",
       [this] {
         Begin();
         // Having no tips forces the video, so the window goes away while the video is still
         // pending.
         player().tipCnt = 0;
         game().TryUseTip();
         driver.Wait(1);
       }},
  };
  for (const Moment& moment : moments) {
    SCOPED_TRACE(moment.name);
    moment.reach();
    // Both counts are taken just before the window goes, because earlier moments have left their
    // own requests and log entries behind.
    const size_t starts = server.Sent(kStart).size();
    const size_t logged = AreaLog().size();
    window->Destroy();
    driver.Wait(40);  // beyond the level's time
    EXPECT_EQ(server.Sent(kStart).size(), starts);
    EXPECT_TRUE(server.Sent(kFinish).empty());
    EXPECT_EQ(AreaLog().size(), logged) << "no sequence played on";
    EXPECT_EQ(gameUI().FindDescendant("FailConfirmLayer"), nullptr) << "no time-out came";
    EXPECT_EQ(ItemReceiveLayer::instance(), nullptr);
    EXPECT_EQ(TakeFailures(), 0);
    window = &Build(kLayout, gameUI());
    driver.Frames(2);
  }
  Begin();
  Solve();
  ASSERT_TRUE(driver.WaitFor([this] { return Logged("next") == 1 && !game().isPerforming(); }))
      << "a new window plays as before";
}

}  // namespace
}  // namespace game
