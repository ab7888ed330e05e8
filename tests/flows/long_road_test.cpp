#include <chrono>
#include <cstdlib>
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
#include "modes/judge/play/judge_npc.h"
#include "modes/judge/play/judge_open_state.h"
#include "modes/judge/play/judge_play_rules.h"
#include "modes/judge/state/judge_data.h"
#include "modes/poem/flow/poem_group_game.h"
#include "modes/poem/state/poem_data.h"
#include "modes/special/special_level_manager.h"
#include "net/requests/cash_bags.h"
#include "net/requests/login.h"
#include "net/requests/pastimes.h"
#include "playtest/poem_solve.h"
#include "playtest/solve.h"
#include "playtest/solve_chain.h"
#include "puzzle/level/in_game.h"
#include "rewards/collection/scratch/chip_receive_layer.h"
#include "sandbox/game_server.h"
#include "support/engine_test.h"
#include "support/pointing_hand.h"
#include "support/tracked_events.h"
#include "tutorial/guides/home/home_guide_parts.h"

// One new player of the real game and its own server, by taps, over several days: the designed levels and
// the generated ones after them, every mode as it opens, the events' special levels, the lottery, the cash
// bags, the shop and the dress-up, with the game closed and started again, a stretch without the server,
// and in the end the device and the server holding the same player.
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

  // A run of the game on the same data folder, as after the player closed it; with the server out of reach
  // from the first frame when `unreachable`.
  void StartGame(RunningEvent running, bool unreachable = false) {
    event = running;
    app.reset();
    app.emplace(AppSetup{{.dataFolder = dataFolder.path(), .event = event, .cashBags = true, .guides = false},
                         clock,
                         storage,
                         /*seed=*/1,
                         /*headless=*/true});
    if (unreachable) server().Script({.kind = sandbox::Outcome::Kind::Outage, .times = 0});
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
      driver.Wait(1.2);
      driver.Tap("Sedan2/TapBtn");
      driver.Wait(4);
      driver.Tap("OutBtn");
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
  // Whatever is up, taken; a window that comes back each time is left to fail the step that follows.
  void DismissAll() {
    for (int i = 0; i < 12 && Dismiss(); ++i) {
    }
  }
  // Waits for the condition, taking whatever comes up on the way.
  bool Settle(const std::function<bool()>& condition, double seconds = 30) {
    for (double waited = 0; waited < seconds; waited += 0.5) {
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
    playtest::Solve(driver);
    ASSERT_TRUE(Settle([] { return Up("ChallengeFinishLayer") && Input::Instance().enabled; }, 20))
        << "up: " << Windows();
    driver.Wait(1);
    if (day == 1) Shot("challenge_finish");
    driver.Tap("首 页");
    ASSERT_NO_FATAL_FAILURE(BackHome());
    played.insert("challenge");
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
  Json Ask(R ask) {
    const auto sent = ask.Send();
    EXPECT_TRUE(driver.WaitFor([&] { return sent->done; }, 10));
    return sent->response ? sent->response->value("data", Json::object()) : Json::object();
  }

  Json ServerRecord() {
    Requets::KeyInfo ask;
    ask.uid = player().GetUidStr();
    return Ask(ask);
  }

  std::optional<App> app;
  RunningEvent event = RunningEvent::None;
  int day = 1, starts = 0, handsFollowed = 0, offlineWins = 0, generated = 0, rankUps = 0, bagsOpened = 0,
      bossEnds = 0, festivalDraws = 0;
  bool energyOut = false, dressed = false;
  // The modes played today; each mode's count of plays at the first visit of day 1.
  std::set<std::string> done, played;
  std::map<std::string, int> fullDay;
  std::set<int> modes, shotOf;
};

TEST_F(LongRoad, ANewPlayerPlaysPastTheDesignedLevelsThroughEveryModeOverDaysRestartsAndAnOutage) {
  const int length = RoadLength();

  // Day 1: the first launch goes straight to the first level; gold levels come on the way.
  ASSERT_NO_FATAL_FAILURE(StartGame(RunningEvent::None));
  ASSERT_TRUE(::test::BoardIsUp()) << "a new player starts on the first level";
  Shot("first_level");
  ASSERT_EQ(player().level, 1);
  playtest::Solve(driver);
  ASSERT_TRUE(Settle([] { return Up("FinishLayer") && Input::Instance().enabled; }, 30));
  driver.Wait(1.5);
  TapIn("FinishLayer", "homeBtn");
  ASSERT_NO_FATAL_FAILURE(PlayUntil(26));

  // Day 2: the festival, with its lanterns and its draw; the shop.
  ASSERT_NO_FATAL_FAILURE(NextDay(RunningEvent::Festival));
  ASSERT_NO_FATAL_FAILURE(PlayUntil(42));

  // Day 3: the spring event and its beast, from level 50 on.
  ASSERT_NO_FATAL_FAILURE(NextDay(RunningEvent::Spring));
  ASSERT_NO_FATAL_FAILURE(PlayUntil(55));

  // Day 4: the server goes away for a while: levels offline, the game closed and started again without it,
  // then the server back.
  ASSERT_NO_FATAL_FAILURE(NextDay(RunningEvent::None));
  server().Script({.kind = sandbox::Outcome::Kind::Outage, .times = 0});
  ASSERT_TRUE(driver.WaitFor([] { return !InitMark::Instance().hasNetwork; }, 60)) << "the next ping fails";
  const int offlineFrom = player().level;
  ASSERT_NO_FATAL_FAILURE(PlayUntil(offlineFrom + 2));
  app.reset();
  clock.Advance(600);
  ASSERT_NO_FATAL_FAILURE(StartGame(RunningEvent::None, /*unreachable=*/true));
  ASSERT_NO_FATAL_FAILURE(PlayUntil(offlineFrom + 4));
  Shot("offline_home");
  server().ClearScripts();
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
  for (const char* mode : {"judge", "challenge", "lottery", "chain", "poem", "dress", "shop"})
    EXPECT_TRUE(played.contains(mode)) << mode;
  EXPECT_GE(day, 5);

  // The device and the server hold the same player, also after one more start; the modes' counts as their
  // windows show them.
  const int judgeLeft = JudgeData::Ins().RemainChances, judgeWins = JudgeData::Ins().LocalPassedCount;
  ASSERT_NO_FATAL_FAILURE(ComeBackLater(0.1, RunningEvent::None));
  ASSERT_NO_FATAL_FAILURE(BackHome());
  driver.Wait(3);
  const Json held = ServerRecord();
  EXPECT_EQ(held.value("level", -1), player().level);
  EXPECT_EQ(held.value("energy", -1), player().energy);
  EXPECT_EQ(held.value("tipCnt", -1), player().tipCnt);
  EXPECT_EQ(held.value("diamond", -1), player().diamond);
  EXPECT_EQ(held.value("roleLvl", -1), player().roleLvl);
  EXPECT_EQ(held.value("houseLvl", -1), player().houseLvl);
  EXPECT_EQ(held.value("fortuneGodLevel", -1), player().fortuneGodLevel);
  EXPECT_EQ(held.value("wives", std::vector<int>{}), player().GetWifeIdArr());
  EXPECT_EQ(JudgeData::Ins().RemainChances, judgeLeft) << "the judge's record at the login";
  EXPECT_EQ(JudgeData::Ins().LocalPassedCount, judgeWins);
  Requets::GetRedInfo cash;
  cash.uid = player().uid;
  ASSERT_TRUE(RedBagManager::RedInfo());
  EXPECT_EQ(Ask(cash).value("cash", -1), RedBagManager::RedInfo()->cash);
  EXPECT_GT(RedBagManager::RedInfo()->cash, 0);
  Requets::LotteryCount lottery;
  lottery.uid = player().uid;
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
  // Generated levels whose build took longer than the level screen waits, and were played from stand-ins.
  RecordProperty("standIns",
                 static_cast<int>(::test::TrackedEvents(dataFolder.path(), "autolevel_fail").size()));
}

}  // namespace
}  // namespace game
