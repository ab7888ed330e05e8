#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "app/app.h"
#include "cash_bag/bags/red_bag_manager.h"
#include "cash_bag/lottery/lottery_data.h"
#include "config/config_mgr.h"
#include "data/init_mark.h"
#include "data/player_data.h"
#include "engine/input/input.h"
#include "flows/chip_card_by_taps.h"
#include "flows/pay_by_taps.h"
#include "home/home.h"
#include "home/start_from_home.h"
#include "modes/chain/game/idiom_chain_game.h"
#include "modes/chain/state/idiom_chain_data.h"
#include "modes/challenge/rank/challenge_rank_panel.h"
#include "modes/judge/play/judge_npc.h"
#include "modes/judge/play/judge_open_state.h"
#include "modes/judge/play/judge_play_rules.h"
#include "modes/judge/state/judge_data.h"
#include "modes/poem/flow/poem_group_game.h"
#include "modes/poem/state/poem_data.h"
#include "modes/special/special_level_manager.h"
#include "net/http_client.h"
#include "net/requests/cash_bags.h"
#include "net/requests/login.h"
#include "net/requests/modes.h"
#include "net/requests/pastimes.h"
#include "net/requests/progress.h"
#include "playtest/poem_solve.h"
#include "playtest/solve.h"
#include "playtest/solve_chain.h"
#include "puzzle/board/cells/tile_actor.h"
#include "puzzle/board/tiles_manager.h"
#include "puzzle/board/widgets/answer_tile.h"
#include "puzzle/level/in_game.h"
#include "rewards/collection/scratch/chip_receive_layer.h"
#include "rewards/collection/stories/idiom_coll_layer.h"
#include "rewards/collection/stories/idiom_story_cell.h"
#include "rewards/collection/word_detail.h"
#include "sandbox/game_server.h"
#include "support/engine_test.h"
#include "support/pointing_hand.h"
#include "support/tracked_events.h"
#include "tutorial/guides/home/guide_idiom_detail.h"
#include "tutorial/guides/home/home_guide_parts.h"
#include "tutorial/guides/level/guide_play.h"
#include "ui_toolkit/tip_bubble.h"

// One new player of the real game and its own server, by taps, over several days: the first launch with its
// guides, the designed levels and the generated ones after them, a level's take-backs and hint, every mode
// as it opens, the events' special levels, the lottery, the cash bags, the shop and the dress-up, with the
// game closed and started again, a stretch in which the server fails in each way a network does, and the
// device and the server holding the same player across starts.
namespace game {
namespace {

using engine::Among;
using engine::Input;

// Past the designed levels: the generated ones begin after the adaptive start.
constexpr int kShortRoad = 64;

// LONG_ROAD_LEVELS takes the player further on the same road.
int RoadLength() {
  const char* levels = std::getenv("LONG_ROAD_LEVELS");
  return levels ? std::max(kShortRoad, std::atoi(levels)) : kShortRoad;
}

class LongRoad : public ::test::PlayTest {
 protected:
  ~LongRoad() override { app.reset(); }

  // A run of the game on the same data folder, as after the player closed it; with nothing listening at the
  // server's address from the first frame when `unreachable`.
  void StartGame(RunningEvent running, bool unreachable = false) {
    event = running;
    app.reset();
    app.emplace(AppSetup{{.dataFolder = dataFolder.path(), .event = event, .cashBags = true},
                         clock,
                         storage,
                         /*seed=*/1,
                         /*headless=*/true});
    if (unreachable) server().Script({.kind = sandbox::Outcome::Kind::ConnectionRefused});
    HttpClient::Instance().OnResult.Add(&root(), [this](const HttpContext& done) {
      if (done.code == ResponseCode::TIMEOUT) ++lostExchanges;
    });
    driver.Frames();
    ASSERT_TRUE(Settle([] { return ::test::HomeIsUp() || ::test::BoardIsUp(); }, 60))
        << "the game comes up on its first screen";
    ++starts;
  }
  // Closed, and opened again that many hours later.
  void ComeBackLater(double hours, RunningEvent running) {
    app.reset();
    clock.Advance(hours * 3600);
    StartGame(running);
  }
  // The next morning, at ten o'clock on the player's clock.
  void NextDay(RunningEvent running) {
    constexpr int64_t kDay = 86400, kOffset = 8 * 3600;
    const int64_t now = Now();
    const int64_t morning = ((now + kOffset) / kDay + 1) * kDay + 10 * 3600 - kOffset;
    app.reset();
    clock.Advance(static_cast<double>(morning - now));
    ++day;
    done.clear();
    StartGame(running);
  }
  int64_t Now() const {
    return std::chrono::floor<std::chrono::seconds>(clock.Now()).time_since_epoch().count();
  }
  sandbox::GameServer& server() { return *app->localServer(); }

  static PlayerData& player() { return PlayerData::Instance(); }
  static bool Up(const std::string& name) {
    const engine::Node* node = root().FindDescendant(name);
    return node && node->activeInHierarchy();
  }
  static engine::Node* In(const std::string& window, const std::string& part) {
    engine::Node* found = root().FindDescendant(window);
    found = found ? found->FindDescendant(part) : nullptr;
    return found && found->activeInHierarchy() ? found : nullptr;
  }
  void TapIn(const std::string& window, const std::string& part) {
    engine::Node* button = In(window, part);
    if (!button) throw playtest::Failure(window + " shows no " + part);
    // A window still opening gets a moment.
    const auto reached = [&] { return Input::TapTarget(button->worldPosition()); };
    (void)driver.WaitFor([&] { return reached() && reached()->IsWithin(*button); }, 2);
    if (!reached() || !reached()->IsWithin(*button))
      throw playtest::Failure(window + "'s " + part + " is covered by " +
                              (reached() ? reached()->name : "nothing"));
    driver.TapAt(button->worldPosition());
    driver.Wait(0.6);
  }
  // The windows that are up, for a failure's message.
  static std::string Windows() {
    std::string names;
    const engine::Node* windows = root().FindDescendant("gameUI");
    if (!windows) windows = &root();
    for (const engine::Node& window : windows->children())
      if (window.activeSelf()) names += window.name + " ";
    return names;
  }
  void Shot(const std::string& name) { Snap("long_road_" + name); }

  // Takes or declines, as a player would, the topmost of what comes up unasked: rewards, cash bags, videos'
  // offers, story chips, the day's board, the end of a special level. Answers whether it found one.
  bool Dismiss() {
    if (!Input::Instance().enabled) return false;
    if (driver.Sees("演示广告") && driver.Sees("提前关闭")) {
      driver.Tap("提前关闭");  // an advert that came by itself
    } else if (Up("RedBagOpenPanel")) {
      if (In("RedBagOpenPanel", "openGroup")) {
        ++bagsOpened;
        TapIn("RedBagOpenPanel", "btnOpen");
        // A bag for a video opens once the video has played.
        (void)driver.WaitFor([this] { return !driver.Sees("演示广告"); }, 20);
        driver.Wait(3);
      }
      if (Up("RedBagOpenPanel")) TapIn("RedBagOpenPanel", "btnClose");
    } else if (root().GetInChildren<ChipReceiveLayer>(Among::All)) {
      driver.Wait(1);
      ::test::RubTheChipCard(driver);
    } else if (Up("ItemReceiveLayer")) {
      TapIn("ItemReceiveLayer", "btnNormal");
      driver.Wait(0.8);
    } else if (Up("RewardLayer")) {
      TapIn("RewardLayer", "okBtn");  // the challenge's reward for a quick solve
    } else if (Up("BoxPanel")) {
      TapIn("BoxPanel", "btnNormal");
    } else if (Up("BossEndLayer")) {
      ++bossEnds;
      Shot("boss_end");
      TapIn("BossEndLayer", "btnConfirm");
    } else if (Up("GoldHelpPanel")) {
      TapIn("GoldHelpPanel", "btnOk");
    } else if (Up("FullVideoTipPanel")) {
      TapIn("FullVideoTipPanel", In("FullVideoTipPanel", "btnReject") ? "btnReject" : "btnClose");
    } else if (Up("GetCoinDialog")) {
      energyOut = true;
      TapIn("GetCoinDialog", "btnOk");
    } else if (Up("commonConfirm")) {
      TapIn("commonConfirm", "btnCancel");  // offline, the request is given up
    } else if (Up("PreviewReward")) {
      driver.Tap("知道了");
    } else if (Up("MarryLayer")) {
      test::TakeTheBride(driver);
      driver.Wait(2);
    } else if (Up("FortuneGodPanel")) {
      TapIn("FortuneGodPanel", "closeBtn");
    } else if (Up("NotifyPanel") && In("NotifyPanel", "btnClose")) {
      ::test::CloseBoard(driver);
      if (Up("NotifyPanel")) return false;  // beneath another window
    } else if (::test::PointingHand()) {
      // A feature that opens points at its button: followed where the hand points.
      driver.Wait(0.6);
      if (const engine::Node* hand = ::test::PointingHand()) {
        ++handsFollowed;
        driver.TapAt(::test::Fingertip(*hand));
        driver.Wait(0.8);
      }
    } else if (ContinueTip()) {
      ++guidesFollowed;
      driver.TapAt({0, 300});  // a guide's word that any tap closes
      driver.Wait(1);
    } else if (IdiomGuideUp() && In("FinishLayer", "item0")) {
      // The level's idioms are pointed out until the player opens one.
      ++guidesFollowed;
      driver.TapAt(In("FinishLayer", "item0")->worldBounds().center());
      if (!driver.WaitFor([] { return In("WordDetail", "closeBtn") && Input::Instance().enabled; }, 5))
        throw playtest::Failure("the idiom's page does not open");
      driver.Wait(0.7);
      // Kept in the word book, to be looked up there later.
      if (In("WordDetail", "wordMenuBtn")) {
        booked = root().GetInChildren<WordDetail>(Among::Active)->Word();
        TapIn("WordDetail", "wordMenuBtn");
        EXPECT_TRUE(player().IsIdiomRecorded(booked)) << booked;
      }
      TapIn("WordDetail", "closeBtn");
    } else if (engine::Node* dressUp = In("dressGroup", "panel")) {
      driver.TapAt(dressUp->FindDescendant("closeBtn")->worldPosition());
    } else if (Up("MenuPanel")) {
      TapIn("MenuPanel", "btnClose");
    } else {
      return false;
    }
    driver.Wait(0.5);
    return true;
  }
  static bool IdiomGuideUp() {
    const GuideIdiomDetail* guide = root().GetInChildren<GuideIdiomDetail>(Among::Active);
    return guide && guide->tip && guide->tip->node().activeInHierarchy() && guide->node().alpha > 0;
  }
  static bool ContinueTip() {
    return std::ranges::any_of(root().GetAllInChildren<TipBubble>(Among::Active), [](const TipBubble* tip) {
      return tip->continueLabel && tip->continueLabel->node().activeInHierarchy();
    });
  }
  // Whatever is up, taken; a window that comes back each time is left to fail the step that follows.
  void DismissAll() {
    for (int i = 0; i < 12 && Dismiss(); ++i) {
    }
  }
  // Waits for the condition, taking whatever comes up on the way.
  bool Settle(const std::function<bool()>& condition, double seconds = 30) {
    for (int step = 0; step * 0.5 < seconds; ++step) {
      if (condition()) return true;
      if (!Dismiss()) driver.Wait(0.5);
    }
    return condition();
  }
  void BackHome() {
    ASSERT_TRUE(Settle(::test::HomeIsUp)) << "home; up: " << Windows();
    driver.Wait(1);
    // What a tap opened may take a moment to come up.
    for (int quiet = 0, rounds = 0; quiet < 2 && rounds < 6; ++rounds) {
      DismissAll();
      driver.Wait(1);
      quiet = Dismiss() ? 0 : quiet + 1;
    }
    ASSERT_TRUE(::test::HomeIsUp()) << "home; up: " << Windows();
  }

  // The promotions, the new house, the fortune god and the companions, as they fall due.
  void TakeRankUps() {
    for (int i = 0; i < 8; ++i) {
      ASSERT_NO_FATAL_FAILURE(BackHome());
      const auto offered = [](const char* button) {
        engine::Node* found = game::Home::instance()->node().FindDescendant(button);
        return found && Offered(*found);
      };
      const char* due = nullptr;
      for (const char* button : {"roleUpBtn", "houseUpBtn", "fortuneGodUpBtn", "wifeUpBtn"})
        if (!due && offered(button)) due = button;
      if (!due) return;
      ++rankUps;
      driver.Tap(due);
      driver.Wait(3);
    }
  }

  // From home: a level started, solved by taps and left for home. False when the energy has run out.
  bool PlayALevel() {
    energyOut = false;
    const int level = player().level;
    driver.Tap("开 始");
    if (!Settle([this] { return ::test::BoardIsUp() || energyOut; })) {
      ADD_FAILURE() << "level " << level << " never opens; up: " << Windows();
      return false;
    }
    if (energyOut) {
      Settle(::test::HomeIsUp, 5);
      return false;
    }
    driver.Wait(1);
    DismissAll();
    const SpecialLevelMod mod = SpecialLevelManager::Instance().performance()
                                    ? SpecialLevelManager::Instance().performance()->mod
                                    : SpecialLevelMod::Normal;
    modes.insert(static_cast<int>(mod));
    if (!shotOf.contains(static_cast<int>(mod))) {
      shotOf.insert(static_cast<int>(mod));
      Shot("level_" + std::to_string(level) + "_mode_" + std::to_string(static_cast<int>(mod)));
    }
    if (level > ConfigMgr::Instance().GetOnlineConf().autoLevelStart) ++generated;
    if (!toolsTried && mod == SpecialLevelMod::Normal && player().tipCnt > 0 &&
        InitMark::Instance().hasNetwork) {
      toolsTried = true;
      TryTheTools();
      if (HasFatalFailure()) return false;
    }
    // The beast that runs off stops the board with its result; the level goes on after it.
    for (int tries = 0;; ++tries) {
      try {
        playtest::Solve(driver);
        break;
      } catch (const playtest::Failure& failure) {
        if (tries < 3 && Settle([this] { return !Dismiss() && ::test::BoardIsUp(); }, 10)) continue;
        Shot("stuck_on_level_" + std::to_string(level));
        ADD_FAILURE() << "level " << level << ": " << failure.what() << "; up: " << Windows();
        return false;
      }
    }
    if (!Settle([] { return Up("FinishLayer") && Input::Instance().enabled; }, 40)) {
      ADD_FAILURE() << "level " << level << " never ends; up: " << Windows();
      return false;
    }
    driver.Wait(1.5);
    DismissAll();
    if (event == RunningEvent::Festival) Festival();
    DismissAll();
    TapIn("FinishLayer", "homeBtn");
    EXPECT_GT(player().level, level) << "level " << level << " passed";
    return true;
  }

  static TilesManager& Board() {
    for (TilesManager* board : root().GetAllInChildren<TilesManager>()) {
      if (board->game()) return *board;
    }
    throw playtest::Failure("no board is open");
  }
  static int CandidatesLeft(const TilesManager& board) {
    return static_cast<int>(std::ranges::count_if(
        board.answers, [](const Ref<AnswerTile>& candidate) { return candidate && candidate->Isvalid(); }));
  }
  // Cells that still want their character.
  static int OpenCells(const TilesManager& board) {
    int open = 0;
    for (const auto& column : board.tiles) {
      for (const Ref<TileActor>& cell : column)
        open += cell && cell->data && !cell->data->Block() && cell->PlacedWord() != cell->data->Word();
    }
    return open;
  }
  static AnswerTile* WrongFor(const TilesManager& board, const TileActor& cell) {
    for (const Ref<AnswerTile>& candidate : board.answers) {
      if (candidate && candidate->Isvalid() && candidate->Word() != cell.data->Word()) return candidate.get();
    }
    return nullptr;
  }
  // A wrong character put in the chosen cell, and taken back by `takeBack`.
  void PutWrongAndTakeBack(TileActor& cell, const std::function<void()>& takeBack, const char* how) {
    TilesManager& board = Board();
    const int left = CandidatesLeft(board);
    AnswerTile* wrong = WrongFor(board, cell);
    ASSERT_NE(wrong, nullptr) << "the row holds a wrong character";
    const std::string word = wrong->Word();
    ::test::TapNode(driver, wrong->node());
    ASSERT_EQ(cell.PlacedWord(), word) << "the wrong character is in the cell";
    takeBack();
    driver.Wait(0.6);
    EXPECT_EQ(cell.PlacedWord(), "") << how;
    EXPECT_EQ(CandidatesLeft(board), left) << how << ": the character is back in the row";
  }
  // A player's tools on a level: a wrong character taken back by a tap on its cell, another by 撤回, and a
  // hint, which fills a cell, costs one and is told to the server and to the analytics.
  void TryTheTools() {
    TilesManager& board = Board();
    ASSERT_TRUE(driver.WaitFor(
        [&] { return board.SelectedTile() && !board.isPerforming && Input::Instance().enabled; }, 5));
    const Ref<TileActor> cell = board.SelectedTile();
    ASSERT_NO_FATAL_FAILURE(
        PutWrongAndTakeBack(*cell, [&] { ::test::TapNode(driver, cell->node()); }, "a tap on the cell"));
    if (board.SelectedTile() != cell.get()) ::test::TapNode(driver, cell->node());
    ASSERT_NO_FATAL_FAILURE(PutWrongAndTakeBack(*cell, [&] { driver.Tap("撤回"); }, "撤回"));
    Shot("tools_taken_back");

    const int tips = player().tipCnt;
    const auto reported = [this] { return std::ranges::count(server().Routes(), "game/player/useTip"); };
    const auto told = reported();
    const size_t tracked = ::test::TrackedEvents(dataFolder.path(), "use_tip").size();
    const int open = OpenCells(board);
    driver.Tap("提示");
    driver.Wait(2);
    EXPECT_EQ(player().tipCnt, tips - 1) << "a hint costs one";
    EXPECT_LT(OpenCells(board), open) << "the hint filled cells";
    EXPECT_GT(reported(), told) << "the server is told of the hint";
    EXPECT_GT(::test::TrackedEvents(dataFolder.path(), "use_tip").size(), tracked);
    Shot("tools_hint");
  }

  // Levels from home up to `target`, the rank-ups and the day's modes between them; when the energy runs
  // out, the player comes back a few hours later.
  void PlayUntil(int target) {
    int misses = 0;
    while (player().level < target && !HasFatalFailure()) {
      SCOPED_TRACE("level " + std::to_string(player().level) + ", day " + std::to_string(day));
      ASSERT_NO_FATAL_FAILURE(TakeRankUps());
      ASSERT_NO_FATAL_FAILURE(Modes());
      if (PlayALevel()) {
        misses = 0;
        continue;
      }
      ASSERT_LT(++misses, 3) << "the road is stuck";
      if (HasFailure()) return;
      ASSERT_NO_FATAL_FAILURE(ComeBackLater(3, event));
    }
  }

  bool Opened(int startLevel) const { return player().level > startLevel; }
  bool Due(const std::string& mode) { return done.insert(mode).second; }

  void OpenMenu() {
    if (!Up("MenuPanel")) driver.Tap("玩法");
    ASSERT_TRUE(driver.WaitFor([] { return Up("MenuPanel") && Input::Instance().enabled; }, 5));
    driver.Wait(0.5);
  }
  void CloseMenu() {
    if (Up("MenuPanel")) TapIn("MenuPanel", "btnClose");
    ASSERT_NO_FATAL_FAILURE(BackHome());
  }

  // The modes of the day that are open, each once.
  void Modes() {
    const OnlineConf& conf = ConfigMgr::Instance().GetOnlineConf();
    if (Opened(conf.judge.startLevel) && Due("judge")) ASSERT_NO_FATAL_FAILURE(Judge());
    // Without the server only the judge quiz plays; the rest wait for it.
    if (!InitMark::Instance().hasNetwork) return;
    if (Opened(conf.puzzle.startLevel) && Due("challenge")) ASSERT_NO_FATAL_FAILURE(Challenge());
    if (Opened(conf.lottery.startLevel) && Due("lottery")) ASSERT_NO_FATAL_FAILURE(Lottery());
    if (Opened(conf.loong.startLevel) && Due("chain")) ASSERT_NO_FATAL_FAILURE(Chain());
    if (Opened(conf.poemFight.startLevel) && Due("poem")) ASSERT_NO_FATAL_FAILURE(Poem());
    if (Opened(conf.decorate.startLevel) && player().diamond >= 200 && !dressed)
      ASSERT_NO_FATAL_FAILURE(DressUp());
    if (day == 2 && Due("shop")) ASSERT_NO_FATAL_FAILURE(Shop());
    if (day == 2 && Due("books")) ASSERT_NO_FATAL_FAILURE(Books());
    if (day == 3 && Opened(conf.puzzle.startLevel) && Due("editor")) ASSERT_NO_FATAL_FAILURE(MakeALevel());
  }

  // The day's first count of a mode's plays is the whole day's again, day after day.
  void ExpectRenewed(const std::string& mode, int left) {
    const auto [first, fresh] = fullDay.try_emplace(mode, left);
    EXPECT_EQ(left, first->second) << mode << "'s plays on day " << day;
    played.insert(mode);
  }

  // A won run's rewards and its story chip.
  void TakeRewards() {
    ASSERT_TRUE(driver.WaitFor([] { return Up("ItemReceiveLayer") && Input::Instance().enabled; }, 20))
        << "a win is paid; up: " << Windows();
    driver.Wait(1);
    DismissAll();
    driver.Wait(1);
    DismissAll();
  }

  void Judge() {
    ASSERT_NO_FATAL_FAILURE(OpenMenu());
    driver.Tap("judege");
    ASSERT_TRUE(Settle([] { return Up("JudgeLayer") && Input::Instance().enabled; }, 10));
    driver.Wait(1);
    DismissAll();
    JudgeData& judge = JudgeData::Ins();
    ExpectRenewed("judge", judge.RemainChances);
    const bool online = InitMark::Instance().hasNetwork;
    if (judge.RemainChances > 0) {
      driver.Tap("开始断案");
      const auto claimant = [](const char* side) -> JudgeNPC& { return Find(side).Require<JudgeNPC>(); };
      while (judge.CorrectCnt < judge::kQuestions && !HasFailure()) {
        ASSERT_TRUE(driver.WaitFor(
            [&] { return claimant("LeftNPC").canClick() && claimant("RightNPC").canClick(); }, 10))
            << "question " << judge.CorrectCnt;
        const ConfJudge& question = *Find("OpenState").Require<JudgeOpenState>().currentQuestion();
        driver.Tap(judge::IsRightPick(question, claimant("LeftNPC").Word()) ? "LeftNPC" : "RightNPC");
      }
      // Offline, the win is paid by the next login.
      if (online) ASSERT_NO_FATAL_FAILURE(TakeRewards());
      if (!online) ++offlineWins;
      if (day == 1) Shot("judge_after_a_win");
    }
    TapIn("JudgeLayer", "btnBack");
    ASSERT_NO_FATAL_FAILURE(CloseMenu());
  }

  void Challenge() {
    ASSERT_NO_FATAL_FAILURE(OpenMenu());
    driver.Tap("dailyChallenge");
    driver.Wait(1.5);
    ASSERT_TRUE(driver.Sees("开始挑战")) << "a new day's challenge, day " << day;
    driver.Tap("开始挑战");
    ASSERT_TRUE(driver.WaitFor([] { return Up("InChallenge") && Input::Instance().enabled; }, 30));
    driver.Wait(1);
    if (!rankingsSeen) ASSERT_NO_FATAL_FAILURE(ChallengeRankings());
    playtest::Solve(driver);
    ASSERT_TRUE(Settle([] { return Up("ChallengeFinishLayer") && Input::Instance().enabled; }, 20))
        << "up: " << Windows();
    driver.Wait(1);
    if (day == 1) Shot("challenge_finish");
    driver.Tap("首 页");
    ASSERT_NO_FATAL_FAILURE(BackHome());
    played.insert("challenge");
  }

  // From the challenge's board: its rankings, from the server, closed again.
  void ChallengeRankings() {
    TapIn("InChallenge", "btnRank");
    const auto shown = [] {
      return ChallengeRankPanel::instance() && ChallengeRankPanel::instance()->node().activeInHierarchy() &&
             Input::Instance().enabled;
    };
    ASSERT_TRUE(driver.WaitFor(shown, 10)) << "the rankings open";
    driver.Wait(1.5);
    const TempInfo& rows = player().temp;
    EXPECT_FALSE(rows.challengeItemInfos.empty() && rows.dailyItemInfos.empty())
        << "rows came from the server";
    Shot("challenge_rank");
    TapIn("ChallengeRankPanel", "closeBtn");
    EXPECT_TRUE(driver.WaitFor([&] { return !shown(); }, 5)) << "the rankings close";
    rankingsSeen = true;
  }

  // The word book in the settings, with the idiom that the player put in it, taken out again; then the book
  // of companions with the card of the first one won.
  void Books() {
    ASSERT_FALSE(booked.empty()) << "an idiom went into the word book";
    ASSERT_TRUE(player().IsIdiomRecorded(booked)) << booked << " stays in the book across starts";
    driver.Tap("optionBtn");
    ASSERT_TRUE(driver.WaitFor([] { return In("optionLayer", "btnBack") && Input::Instance().enabled; }, 5));
    driver.Wait(1.5);  // the entries slide in
    driver.Tap("生词本");
    ASSERT_TRUE(driver.WaitFor([] { return Up("WordMenu") && Input::Instance().enabled; }, 5));
    driver.Wait(1);
    Shot("word_book");
    driver.Tap(booked);
    ASSERT_TRUE(
        driver.WaitFor([] { return In("WordDetail", "delWordBtn") && Input::Instance().enabled; }, 5));
    driver.Wait(0.7);
    TapIn("WordDetail", "delWordBtn");
    EXPECT_FALSE(player().IsIdiomRecorded(booked)) << "taken out of the book";
    TapIn("WordDetail", "closeBtn");
    TapIn("WordMenu", "closeBtn");
    if (Up("optionLayer")) TapIn("optionLayer", "btnBack");
    ASSERT_NO_FATAL_FAILURE(BackHome());

    ASSERT_FALSE(player().wives.empty());
    driver.Tap("wifeBookBtn");
    ASSERT_TRUE(driver.WaitFor([] { return Up("WifeLayer") && Input::Instance().enabled; }, 5));
    driver.Wait(1);
    TapIn("WifeLayer", "wife_" + std::to_string(player().wives.front()));
    ASSERT_TRUE(
        driver.WaitFor([] { return In("WifeDisplayLayer", "closeBtn") && Input::Instance().enabled; }, 5))
        << "her card opens";
    driver.Wait(1);
    Shot("wife_card");
    TapIn("WifeDisplayLayer", "closeBtn");
    TapIn("WifeLayer", "BackBtn");
    ASSERT_NO_FATAL_FAILURE(BackHome());
    played.insert("books");
  }

  // A level of the player's own, made in the editor from the challenge's entry and uploaded.
  void MakeALevel() {
    ASSERT_NO_FATAL_FAILURE(OpenMenu());
    driver.Tap("dailyChallenge");
    ASSERT_TRUE(
        driver.WaitFor([] { return In("ChallengeLayer", "createNode") && Input::Instance().enabled; }, 10))
        << "up: " << Windows();
    driver.Wait(1);
    TapIn("ChallengeLayer", "createNode");
    ASSERT_TRUE(
        driver.WaitFor([] { return In("CreateTipLayer", "btnOk") && Input::Instance().enabled; }, 10));
    driver.Wait(0.5);
    TapIn("CreateTipLayer", "btnOk");
    ASSERT_TRUE(driver.WaitFor([] { return In("InCreate", "down") && Input::Instance().enabled; }, 10));
    driver.Wait(1);
    for (int pick = 0; pick < 5; ++pick) {
      const engine::Node* tray = In("InCreate", "down");
      ASSERT_NE(tray, nullptr);
      const engine::Node* offered = nullptr;
      for (const engine::Node& idiom : tray->children()) {
        if (!offered && idiom.activeSelf() && !idiom.doomed()) offered = &idiom;
      }
      ASSERT_NE(offered, nullptr) << "an idiom to pick, pick " << pick;
      ::test::TapNode(driver, *offered);
    }
    ASSERT_TRUE(driver.WaitFor([] { return In("InCreate", "finishBtn") && Input::Instance().enabled; }, 5));
    TapIn("InCreate", "finishBtn");
    EXPECT_TRUE(driver.WaitFor([this] { return driver.Sees("上传关卡成功"); }, 10));
    ASSERT_TRUE(player().questionId) << "the upload names the level";
    Requets::GetMyCustomGame mine;
    mine.uid = player().GetUidStr();
    mine.qid = player().questionId;
    EXPECT_FALSE(Ask(mine).value("ques", "").empty()) << "the server keeps it";
    driver.Wait(1);
    Shot("my_level");
    TapIn("InCreate", "btnHome");
    ASSERT_NO_FATAL_FAILURE(BackHome());
    played.insert("editor");
  }

  // The stories from home: the energy of a story whose four chips are in taken, and a story read. Answers
  // what was done, for the record.
  std::string Stories() {
    driver.Tap("collectBtn");
    if (!driver.WaitFor([] { return Up("IdiomCollLayer") && Input::Instance().enabled; }, 5)) {
      ADD_FAILURE() << "the stories open";
      return "";
    }
    driver.Wait(1);
    Shot("stories");
    std::string done;
    const auto cells = root().GetInChildren<IdiomCollLayer>(Among::Active)->cells();
    for (const Ref<IdiomStoryCell>& cell : cells) {
      if (!cell || !cell->finished() || cell->rewarded()) continue;
      const int energy = player().energy;
      TapIn(cell->node().name, "GetPowerBtn");
      driver.Wait(2);
      DismissAll();
      EXPECT_GT(player().energy, energy) << cell->node().name << "'s energy";
      done += "claimed " + cell->node().name + " ";
      break;
    }
    for (const Ref<IdiomStoryCell>& cell : cells) {
      if (!cell || !cell->rewarded() || !In(cell->node().name, "ShowStoryBtn")) continue;
      TapIn(cell->node().name, "ShowStoryBtn");
      EXPECT_TRUE(driver.WaitFor([] { return Up("IdiomStoryLayer") && Input::Instance().enabled; }, 5));
      driver.Wait(1);
      Shot("story");
      TapIn("IdiomStoryLayer", "closeBtn");
      done += "read " + cell->node().name;
      break;
    }
    TapIn("IdiomCollLayer", "closeBtn");
    return done;
  }

  void Lottery() {
    driver.Tap("btnLottery");
    ASSERT_TRUE(Settle([] { return Up("LotteryLayer") && Input::Instance().enabled; }, 10));
    driver.Wait(1);
    if (driver.Sees("奖池预览")) {
      driver.Tap("知道了");  // the pool, on the first visit
      driver.Wait(1);
    }
    ExpectRenewed("lottery", LotteryData::Instance().leftFreeCount);
    if (driver.Sees("免费抽奖")) {
      driver.Tap("免费抽奖");
      ASSERT_TRUE(driver.WaitFor([this] { return driver.Sees("收 下") && Input::Instance().enabled; }, 10));
      driver.Wait(0.6);
      driver.Tap("收 下");
      driver.Wait(1);
    }
    driver.Tap("btnHome");
    ASSERT_NO_FATAL_FAILURE(BackHome());
  }

  void Chain() {
    ASSERT_NO_FATAL_FAILURE(OpenMenu());
    driver.Tap("idiom");
    ASSERT_TRUE(Settle([] { return Up("IdiomChainLayer") && Input::Instance().enabled; }, 10));
    driver.Wait(1.5);  // the scroll opens, then the day's first visit shows the prizes
    DismissAll();
    IdiomChainData& chain = IdiomChainData::Instance();
    ExpectRenewed("chain", chain.timesLeft);
    if (chain.timesLeft > 0 && In("IdiomChainLayer", "btnStartGame")) {
      driver.Tap("btnStartGame");
      ASSERT_TRUE(
          driver.WaitFor([] { return IdiomChainGame::Instance() && !IdiomChainGame::IsPerforming(); }, 15));
      driver.Wait(0.5);
      for (int level = 1; level <= IdiomChainConstVal::MAX_LEVEL && !HasFailure(); ++level) {
        try {
          ASSERT_TRUE(playtest::SolveChain(driver)) << "chain level " << level;
        } catch (const playtest::Failure& failure) {
          FAIL() << "chain level " << level << ": " << failure.what();
        }
        if (level == 3 && day == 1) Shot("chain_third_level");
      }
      ASSERT_NO_FATAL_FAILURE(TakeRewards());
    }
    TapIn("IdiomChainLayer", "btnQuit");
    ASSERT_NO_FATAL_FAILURE(CloseMenu());
  }

  void Poem() {
    ASSERT_NO_FATAL_FAILURE(OpenMenu());
    driver.Tap("poem");
    ASSERT_TRUE(Settle([] { return Up("PoemLayer") && Input::Instance().enabled; }, 10));
    driver.Wait(1);
    DismissAll();
    const auto homePage = [] {
      return Up("btnStart") && Find("groupStart").scale.x == 1 && Input::Instance().enabled;
    };
    ASSERT_TRUE(driver.WaitFor(homePage, 10));
    const int plays = PoemAutoGenerator::Instance().GameLeft;
    ExpectRenewed("poem", plays);
    if (plays > 0) {
      driver.Tap("开始对决");
      const auto playable = [] {
        const PoemGroupGame* game = PoemGroupGame::instance();
        return game && game->node().activeInHierarchy() && !game->isPerforming() && Input::Instance().enabled;
      };
      const int levels = static_cast<int>(PoemAutoGenerator::Instance().bank.size());
      for (int level = 0; level < levels && !HasFailure(); ++level) {
        ASSERT_TRUE(driver.WaitFor(playable, 15)) << "poem level " << level;
        try {
          ASSERT_TRUE(playtest::SolvePoem(driver)) << "poem level " << level;
        } catch (const playtest::Failure& failure) {
          FAIL() << "poem level " << level << ": " << failure.what();
        }
        driver.Wait(3);
        if (level == 0 && day <= 4) Shot("poem_after_a_level");
      }
      ASSERT_TRUE(Settle([&] { return homePage() && !Up("ItemReceiveLayer"); }, 30)) << "up: " << Windows();
    }
    TapIn("PoemLayer", "btnHome");
    ASSERT_NO_FATAL_FAILURE(CloseMenu());
  }

  // A board skin bought with ingots, worn and saved.
  void DressUp() {
    dressed = true;
    const int diamonds = player().diamond;
    driver.Tap("装扮");
    driver.Wait(0.6);
    driver.Tap("棋盘");
    driver.Wait(0.6);
    driver.Tap("Level_4");
    driver.Wait(0.6);
    driver.Tap("购买解锁");
    ASSERT_TRUE(driver.Sees("购买成功"));
    driver.Wait(1.5);
    driver.Tap("ReturnBtn");
    driver.Wait(0.6);
    Shot("dress_up");
    driver.Tap("保 存");
    EXPECT_TRUE(driver.Sees("保存成功"));
    EXPECT_EQ(player().diamond, diamonds - 200);
    driver.Wait(0.6);
    driver.Tap("closeBtn");
    ASSERT_NO_FATAL_FAILURE(BackHome());
    played.insert("dress");
  }

  // A pack of energy and hints, paid on the phone's sheet.
  void Shop() {
    ::test::PayInTheCompanion(driver);
    const int tips = player().tipCnt;
    driver.Tap("商店");
    ASSERT_TRUE(driver.WaitFor([] { return Up("ShopPanel") && Input::Instance().enabled; }, 5));
    driver.Wait(0.5);
    Shot("shop");
    ::test::TapNode(driver, *Find("groupDouble").child(0).FindDescendant("btnBuy"));
    ::test::PayAndAnswer(driver, "btnConfirm");
    EXPECT_TRUE(driver.Sees("购买成功"));
    EXPECT_EQ(player().tipCnt, tips + 10);
    driver.Tap("确 定");
    driver.Wait(1);
    if (Up("ShopPanel")) TapIn("ShopPanel", "btnClose");
    ASSERT_NO_FATAL_FAILURE(BackHome());
    played.insert("shop");
  }

  // On the festival's level-complete screen: the lanterns spent on the draw while they pay for one.
  void Festival() {
    if (!In("FinishLayer", "btnFestival") || !player().festivalInfo || player().festivalInfo->coin < 10)
      return;
    TapIn("FinishLayer", "btnFestival");
    if (!driver.WaitFor([] { return Up("ActivityRandomPanel") && Input::Instance().enabled; }, 5)) {
      ADD_FAILURE() << "the festival draw opens";
      return;
    }
    const size_t won = player().festivalInfo->gainList.size();
    if (In("ActivityRandomPanel", "goBtn") && player().festivalInfo->coin >= 10) {
      TapIn("ActivityRandomPanel", "goBtn");
      EXPECT_TRUE(driver.WaitFor([] { return Up("ItemReceiveLayer"); }, 15)) << "the prize is shown";
      EXPECT_GT(player().festivalInfo->gainList.size(), won);
      EXPECT_TRUE(Settle([] { return !Up("ItemReceiveLayer") && Input::Instance().enabled; }, 10));
      ++festivalDraws;
      if (festivalDraws == 1) Shot("festival_draw");
    }
    if (Up("ActivityRandomPanel")) TapIn("ActivityRandomPanel", "btnClose");
    EXPECT_TRUE(Settle(
        [] { return Up("FinishLayer") && !Up("ActivityRandomPanel") && Input::Instance().enabled; }, 5))
        << "the draw closes";
  }

  // The server's own answer to a request of the player's.
  template <class R>
  Json Ask(const R& ask) {
    const auto sent = ask.Send();
    EXPECT_TRUE(driver.WaitFor([&] { return sent->done; }, 10));
    return sent->response ? sent->response->value("data", Json::object()) : Json::object();
  }

  Json ServerRecord() {
    Requets::KeyInfo ask;
    ask.uid = player().GetUidStr();
    return Ask(ask);
  }

  // What the device holds of the player, under the names of the server's user record; while the festival
  // runs, its lanterns and prizes too.
  nlohmann::json Holdings() const {
    const PlayerData& p = player();
    const DressData dress = p.dress.value_or(DressData{});
    nlohmann::json held = {{"level", p.level},
                           {"energy", p.energy},
                           {"tipCnt", p.tipCnt},
                           {"diamond", p.diamond},
                           {"roleLvl", p.roleLvl},
                           {"houseLvl", p.houseLvl},
                           {"fortuneGodLevel", p.fortuneGodLevel},
                           {"wives", p.wives},
                           {"nextWife", p.nextWife},
                           {"marryCnt", p.marryCnt},
                           {"flower", p.flower},
                           {"dress", {{"makeup", dress.makeup}, {"purchase", dress.purchase}}},
                           {"nianProgress", p.nianProgress},
                           {"fireProgress", p.fireProgress}};
    if (event == RunningEvent::Festival) {
      const FestivalInfoData festival = p.festivalInfo.value_or(FestivalInfoData{});
      held["festival"] = {{"coin", festival.coin}, {"gainList", festival.gainList}};
    }
    return held;
  }
  // The same of what the server holds.
  nlohmann::json ServerHoldings() {
    const Json record = ServerRecord();
    const nlohmann::json mine = Holdings();
    nlohmann::json held;
    for (const auto& item : mine.items()) {
      if (item.key() != "festival")
        held[item.key()] = nlohmann::json::parse(record.value(item.key(), Json()).dump());
    }
    if (event == RunningEvent::Festival) {
      Requets::FestivalInfo ask;
      ask.uid = player().uid;
      const Json festival = Ask(ask);
      held["festival"] = {{"coin", festival.value("coin", -1)},
                          {"gainList", nlohmann::json::parse(festival.value("gainList", Json()).dump())}};
    }
    return held;
  }
  // What the device held before the game was closed and started again is what the server holds after the
  // login, and what the device holds once the login has laid the server's record over it.
  void ExpectTheSameAfterAStart(const std::string& when) {
    SCOPED_TRACE(when);
    ASSERT_NO_FATAL_FAILURE(BackHome());
    const nlohmann::json held = Holdings();
    ASSERT_NO_FATAL_FAILURE(ComeBackLater(0, event));
    ASSERT_NO_FATAL_FAILURE(BackHome());
    driver.Wait(3);
    EXPECT_EQ(ServerHoldings(), held) << "the server holds what the device held";
    EXPECT_EQ(Holdings(), held) << "the device holds it again";
  }

  std::optional<App> app;
  RunningEvent event = RunningEvent::None;
  // Exchanges with the server that ended in no answer; requests that the server held until they timed out,
  // counted on its threads.
  int lostExchanges = 0;
  std::atomic<int> heldRequests = 0;
  int day = 1, starts = 0, handsFollowed = 0, guidesFollowed = 0, offlineWins = 0, generated = 0, rankUps = 0,
      bagsOpened = 0, bossEnds = 0, festivalDraws = 0;
  bool energyOut = false, dressed = false, toolsTried = false, rankingsSeen = false;
  // The idiom that the player put in the word book.
  std::string booked;
  // The modes played today; each mode's count of plays at the first visit of day 1.
  std::set<std::string> done, played;
  std::map<std::string, int> fullDay;
  std::set<int> modes, shotOf;
};

TEST_F(LongRoad, ANewPlayerPlaysPastTheDesignedLevelsThroughEveryModeOverDaysRestartsAndAnOutage) {
  const int length = RoadLength();

  // Day 1: the first launch goes straight to the first level, with the guides a new player meets; gold
  // levels come on the way.
  ASSERT_NO_FATAL_FAILURE(StartGame(RunningEvent::None));
  ASSERT_TRUE(::test::BoardIsUp()) << "a new player starts on the first level";
  Shot("first_level");
  ASSERT_EQ(player().level, 1);
  // Its guide points at the character that finishes the first idiom, then lets the player fill the rest.
  ASSERT_TRUE(driver.WaitFor(
      [] {
        return root().GetInChildren<GuidePlay>(Among::Active) && ::test::PointingHand() &&
               Input::Instance().enabled;
      },
      20))
      << "the first level has its guide";
  driver.Wait(1);
  driver.TapAt(::test::Fingertip(*::test::PointingHand()));
  ++guidesFollowed;
  driver.Wait(1);
  playtest::Solve(driver);
  ASSERT_TRUE(Settle([] { return Up("FinishLayer") && Input::Instance().enabled; }, 30));
  driver.Wait(1.5);
  TapIn("FinishLayer", "homeBtn");
  ASSERT_NO_FATAL_FAILURE(PlayUntil(26));

  // Day 2: the festival, with its lanterns and its draw; the shop.
  ASSERT_NO_FATAL_FAILURE(NextDay(RunningEvent::Festival));
  ASSERT_NO_FATAL_FAILURE(PlayUntil(42));
  ASSERT_NO_FATAL_FAILURE(ExpectTheSameAfterAStart("the festival's day"));

  // Day 3: the spring event and its beast, from level 50 on.
  ASSERT_NO_FATAL_FAILURE(NextDay(RunningEvent::Spring));
  ASSERT_NO_FATAL_FAILURE(PlayUntil(55));
  ASSERT_NO_FATAL_FAILURE(ExpectTheSameAfterAStart("the spring event's day"));

  // Day 4: the server goes away for a while, as a network fails: answering 503, then refusing connections
  // from a start on, then letting requests time out; levels offline all along, then the server back.
  ASSERT_NO_FATAL_FAILURE(NextDay(RunningEvent::None));
  server().Script({.kind = sandbox::Outcome::Kind::Outage, .times = 0});
  ASSERT_TRUE(driver.WaitFor([] { return !InitMark::Instance().hasNetwork; }, 60)) << "the next ping fails";
  const int offlineFrom = player().level;
  ASSERT_NO_FATAL_FAILURE(PlayUntil(offlineFrom + 2));
  app.reset();
  clock.Advance(600);
  ASSERT_NO_FATAL_FAILURE(StartGame(RunningEvent::None, /*unreachable=*/true));
  const size_t reached = server().Routes().size();
  int lost = lostExchanges;
  ASSERT_NO_FATAL_FAILURE(PlayUntil(offlineFrom + 4));
  EXPECT_GT(lostExchanges, lost) << "the game kept trying";
  EXPECT_EQ(server().Routes().size(), reached) << "and nothing got through";
  // Then a line that takes requests and never answers: each one ends on the game's own clock, which may run
  // on while they are held.
  server().ClearScripts();
  server().Script({.kind = sandbox::Outcome::Kind::TimeOut, .times = 0, .met = [this] { ++heldRequests; }});
  driver.waitsForWork = false;
  lost = lostExchanges;
  ASSERT_NO_FATAL_FAILURE(PlayUntil(offlineFrom + 5));
  EXPECT_GT(heldRequests, 0) << "requests were held";
  EXPECT_GT(lostExchanges, lost) << "and given up";
  Shot("offline_home");
  EXPECT_FALSE(InitMark::Instance().hasNetwork);
  server().ClearScripts();
  driver.waitsForWork = true;
  ASSERT_TRUE(driver.WaitFor([] { return InitMark::Instance().hasNetwork && player().uid != 0; }, 90))
      << "the game finds the server again";
  driver.Wait(3);
  EXPECT_EQ(ServerRecord().value("level", 0), player().level) << "the levels played offline reach the server";

  // On past the designed levels into the generated ones, a day at a time.
  ASSERT_NO_FATAL_FAILURE(PlayUntil(std::min(length, 60)));
  while (player().level < length && !HasFailure()) {
    ASSERT_NO_FATAL_FAILURE(NextDay(RunningEvent::None));
    ASSERT_NO_FATAL_FAILURE(PlayUntil(std::min(length, player().level + 25)));
  }
  ASSERT_NO_FATAL_FAILURE(TakeRankUps());
  const std::string stories = Stories();
  EXPECT_THAT(stories, testing::HasSubstr("read ")) << "a story was read";
  ASSERT_NO_FATAL_FAILURE(BackHome());
  Shot("home_at_the_end");

  // What the road went through.
  EXPECT_GE(player().level, length);
  EXPECT_GE(generated, 2) << "generated levels were played";
  for (const SpecialLevelMod mod :
       {SpecialLevelMod::Diamond, SpecialLevelMod::Festival, SpecialLevelMod::Boss})
    EXPECT_TRUE(modes.contains(static_cast<int>(mod))) << "a level of mode " << static_cast<int>(mod);
  EXPECT_GT(bossEnds, 0) << "the beast's fight ended";
  EXPECT_GT(festivalDraws, 0);
  EXPECT_GT(bagsOpened, 0);
  EXPECT_GT(rankUps, 5);
  EXPECT_GT(handsFollowed, 0) << "the mode menu's opening pointed the way";
  EXPECT_GT(offlineWins, 0) << "a judge game won without the server";
  EXPECT_GE(guidesFollowed, 3) << "the first level's, the home's word after the promotion, the idioms'";
  EXPECT_TRUE(toolsTried) << "a level was played with the take-backs and a hint";
  EXPECT_TRUE(rankingsSeen) << "the challenge's rankings";
  for (const char* mode :
       {"judge", "challenge", "lottery", "chain", "poem", "dress", "shop", "books", "editor"})
    EXPECT_TRUE(played.contains(mode)) << mode;
  EXPECT_GE(day, 5);

  // The device and the server hold the same player after one more start; the modes' counts as their windows
  // show them.
  const int judgeLeft = JudgeData::Ins().RemainChances, judgeWins = JudgeData::Ins().LocalPassedCount;
  ASSERT_TRUE(RedBagManager::RedInfo());
  const int cash = RedBagManager::RedInfo()->cash;
  EXPECT_GT(cash, 0);
  ASSERT_NO_FATAL_FAILURE(ExpectTheSameAfterAStart("at the end"));
  EXPECT_EQ(JudgeData::Ins().RemainChances, judgeLeft) << "the judge's record at the login";
  EXPECT_EQ(JudgeData::Ins().LocalPassedCount, judgeWins);
  Requets::GetRedInfo cashAsk;
  cashAsk.uid = player().uid;
  EXPECT_EQ(Ask(cashAsk).value("cash", -1), cash);
  ASSERT_TRUE(RedBagManager::RedInfo());
  EXPECT_EQ(RedBagManager::RedInfo()->cash, cash);
  Requets::LotteryCount lottery;
  lottery.uid = player().uid;
  // Free draws come back with time, so the count is the one the login brought.
  const Json draws = Ask(lottery);
  EXPECT_EQ(draws.value("freeLeft", -1), LotteryData::Instance().leftFreeCount);
  EXPECT_EQ(draws.value("costLeft", -1), LotteryData::Instance().leftAdCount);
  Requets::IdiomChainSync chain;
  chain.uid = player().GetUidStr();
  const int chainLeft = Ask(chain).value("countLeft", -1);
  Requets::PoemCount poem;
  poem.uid = player().GetUidStr();
  const int poemLeft = Ask(poem).value("countLeft", -1);
  ASSERT_NO_FATAL_FAILURE(OpenMenu());
  driver.Tap("idiom");
  ASSERT_TRUE(Settle([] { return Up("IdiomChainLayer") && Input::Instance().enabled; }, 10));
  driver.Wait(1.5);
  EXPECT_EQ(IdiomChainData::Instance().timesLeft, chainLeft);
  EXPECT_TRUE(driver.Sees(fmt::format("（今日还有 {} 次挑战机会）", chainLeft)));
  TapIn("IdiomChainLayer", "btnQuit");
  ASSERT_NO_FATAL_FAILURE(OpenMenu());
  driver.Tap("poem");
  ASSERT_TRUE(Settle([] { return Up("PoemLayer") && Input::Instance().enabled; }, 10));
  driver.Wait(1.5);
  EXPECT_EQ(PoemAutoGenerator::Instance().GameLeft, poemLeft);
  Shot("poem_at_the_end");
  TapIn("PoemLayer", "btnHome");
  ASSERT_NO_FATAL_FAILURE(CloseMenu());
  EXPECT_EQ(TakeFailures(), 0);
  RecordProperty("starts", starts);
  RecordProperty("days", day);
  RecordProperty("stories", stories);
  // Generated levels whose build took longer than the level screen waits, and were played from stand-ins.
  RecordProperty("standIns",
                 static_cast<int>(::test::TrackedEvents(dataFolder.path(), "autolevel_fail").size()));
}

}  // namespace
}  // namespace game
