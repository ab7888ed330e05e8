/*
 * Plays the game through its own screens in an endless loop, writing the name of each thing it
 * goes for to a descriptor. PlayUntilKilled builds the app on a virtual clock, sends the starting
 * progress as the first line and hands the driver to a Player. Each step takes what has popped up,
 * or else acts on the home screen or board it finds. A Failure thrown halfway through a visit ends
 * up in Play, which clears the way and steps again, so no method has to restore the screen itself.
 * AimOf reads the same names back into aims, so names and aims must change together.
 */
#include "crash/kill_play.h"

#include <fmt/format.h>
#include <unistd.h>

#include <random>
#include <string_view>
#include <utility>

#include "app/app.h"
#include "crash/saved_progress.h"
#include "engine/input/input.h"
#include "flows/chip_card_by_taps.h"
#include "flows/pay_by_taps.h"
#include "framework/time/time_util.h"
#include "framework/windows/ui_root.h"
#include "home/start_from_home.h"
#include "modes/chain/game/idiom_chain_game.h"
#include "modes/judge/play/judge_npc.h"
#include "modes/judge/play/judge_open_state.h"
#include "modes/judge/play/judge_play_rules.h"
#include "modes/poem/flow/poem_group_game.h"
#include "modes/poem/state/poem_data.h"
#include "playtest/poem_solve.h"
#include "playtest/solve.h"
#include "playtest/solve_chain.h"
#include "rewards/collection/scratch/chip_receive_layer.h"
#include "support/pointing_hand.h"
#include "tutorial/guides/home/home_guide_parts.h"

namespace game {
namespace {

using engine::Input;
using engine::Node;
using playtest::Failure;

Node& Root() { return Scene::Instance().root(); }
bool Up(const std::string& name) {
  const Node* node = Root().FindDescendant(name);
  return node && node->activeInHierarchy();
}
// Looks for the part only below the window, because names such as btnClose occur in more than one.
// Null when either is missing or the part is inactive.
Node* In(const std::string& window, const std::string& part) {
  Node* found = Root().FindDescendant(window);
  found = found ? found->FindDescendant(part) : nullptr;
  return found && found->activeInHierarchy() ? found : nullptr;
}

// Plays a level now and then a mode, a purchase or a dress item, and takes every reward and cash bag.
class Player {
 public:
  Player(playtest::Driver& driver, uint64_t seed, bool offline, KillAim aim, int report)
      : driver_(driver), dice_(seed), offline_(offline), aim_(aim), report_(report) {}

  // Only Failure is absorbed here. Any other exception leaves the loop for PlayUntilKilled, which
  // ends the process.
  [[noreturn]] void Play() {
    for (;;) {
      try {
        Step();
      } catch (const Failure&) {
        // Something else is open: a cash bag that a solved idiom opened over the board, taken as any other,
        // or a panel that a guide led to.
        try {
          if (!Dismiss()) Leave();
        } catch (const Failure&) {
          // Clearing the way failed too, so a second passes before the screen is looked at again.
          driver_.Wait(1);
        }
      }
    }
  }

 private:
  // Tells the test what comes next, so that it knows where the kill found the game.
  void Say(std::string_view what) {
    // The line goes out by write and not through a buffered stream, so it has already left the
    // process when a SIGKILL follows. A short or failed write ends the process, since the reader
    // could no longer tell where the kill fell.
    const std::string line = std::string(what) + "\n";
    if (write(report_, line.data(), line.size()) != static_cast<ssize_t>(line.size())) _exit(4);
  }

  // Popups come first because they lie over the home screen or the board. Taking one is a whole
  // step, and the next step looks at the screen afresh.
  void Step() {
    if (Dismiss()) return;
    if (test::HomeIsUp()) return FromHome();
    if (test::BoardIsUp()) return Level();
    Leave();
  }

  void FromHome() {
    test::CloseBoard(driver_);
    // The first rank-up on offer is taken and ends the step, whatever the aim, so an aimed child
    // may go through several before it draws its aim.
    for (const char* rankUp : {"roleUpBtn", "houseUpBtn", "fortuneGodUpBtn", "wifeUpBtn"}) {
      Node* button = Home::instance()->node().FindDescendant(rankUp);
      if (button && Offered(*button)) {
        Say(rankUp);
        driver_.Tap(rankUp);
        driver_.Wait(3);
        return;
      }
    }
    switch (NextOnHome()) {
      case 0: return Say("judge"), Judge();
      case 1: return Say("chain"), Chain();
      case 2: return Say("poem"), Poem();
      case 3: return Say("challenge"), Challenge();
      case 4: return Say("dress"), Dress();
      // Offline, a 5 does nothing: the step ends and the next one draws again.
      case 5: return offline_ ? void() : (Say("shop"), Shop());
      default:
        Say("level");
        driver_.Tap("开 始");
        (void)driver_.WaitFor(test::BoardIsUp, 30);
    }
  }

  // 0 to 3 a mode, 4 dress-up, 5 the shop (online only), the rest a level; an aim keeps to its own.
  int NextOnHome() {
    // Anywhere draws 0 to 9, so each mode, dress-up and the shop get one turn in ten and levels
    // the four left over, 6 to 9. Online, Purchase draws 4 or 5; offline it stays with 4, as the
    // shop would do nothing.
    switch (aim_) {
      case KillAim::Mode: return static_cast<int>(dice_() % 4);
      case KillAim::Purchase: return offline_ ? 4 : static_cast<int>(4 + dice_() % 2);
      // Cash bags come with levels.
      case KillAim::CashBag: return 9;
      case KillAim::Anywhere: break;
    }
    return static_cast<int>(dice_() % 10);
  }

  void Level() {
    // Named here as well as in FromHome, because the game can start with a board already up and
    // never pass through home.
    Say("level");
    // A bag left unopened, by a kill or a closed panel, waits in the icon and hides every later level's bag
    // until it is taken, as a player who wants the cash takes it.
    if (In("redbagIcon", "enoughGroup") && Input::Instance().enabled) {
      driver_.Tap("redbagIcon");
      (void)driver_.WaitFor([] { return Up("RedBagOpenPanel") && Input::Instance().enabled; }, 5);
      // Taking one thing can bring up the next, so this goes on until Dismiss finds nothing more.
      while (Dismiss()) {
      }
    }
    playtest::Solve(driver_);
    (void)driver_.WaitFor([] { return Up("FinishLayer") && Input::Instance().enabled; }, 30);
    while (Dismiss()) {
    }
    driver_.Tap(dice_() % 2 ? "homeBtn" : "spendBtn");
  }

  // The way into a mode that all four share. It throws when the window is not up and taking input
  // within 10 seconds, so the caller's taps never start on another screen, and it takes the popups
  // that greet the player there.
  void OpenMenu(const char* mode, const char* window) {
    driver_.Tap("玩法");
    (void)driver_.WaitFor([] { return Up("MenuPanel") && Input::Instance().enabled; }, 5);
    driver_.Wait(0.5);
    driver_.Tap(mode);
    if (!driver_.WaitFor([window] { return Up(window) && Input::Instance().enabled; }, 10))
      throw Failure(fmt::format("{} does not open", window));
    driver_.Wait(1.5);
    while (Dismiss()) {
    }
  }

  void Judge() {
    OpenMenu("judege", "JudgeLayer");
    JudgeData& judge = JudgeData::Ins();
    if (judge.RemainChances > 0) {
      driver_.Tap("开始断案");
      const auto claimant = [](const char* side) -> JudgeNPC& {
        return Root().FindDescendant(side)->Require<JudgeNPC>();
      };
      // Counts right answers and not taps, so the round goes on until the game itself has counted
      // enough of them.
      while (judge.CorrectCnt < judge::kQuestions) {
        // Both claimants must be clickable before the question is read, so that the pick is worked
        // out from the round now on show.
        if (!driver_.WaitFor(
                [&] { return claimant("LeftNPC").canClick() && claimant("RightNPC").canClick(); }, 10))
          throw Failure("the claimants wait");
        const ConfJudge& question =
            *Root().FindDescendant("OpenState")->Require<JudgeOpenState>().currentQuestion();
        // Only the left claimant's word is tested; when it is not the right pick, the right
        // claimant must be.
        driver_.Tap(judge::IsRightPick(question, claimant("LeftNPC").Word()) ? "LeftNPC" : "RightNPC");
      }
      driver_.Wait(2);
      while (Dismiss()) {
      }
    }
    driver_.Tap("btnBack");
  }

  void Chain() {
    OpenMenu("idiom", "IdiomChainLayer");
    if (In("IdiomChainLayer", "btnStartGame")) {
      driver_.Tap("btnStartGame");
      (void)driver_.WaitFor([] { return IdiomChainGame::Instance() && !IdiomChainGame::IsPerforming(); }, 15);
      while (playtest::SolveChain(driver_)) {
      }
      while (Dismiss()) {
      }
    }
    driver_.Tap("btnQuit");
  }

  void Poem() {
    OpenMenu("poem", "PoemLayer");
    if (PoemAutoGenerator::Instance().GameLeft > 0 && driver_.Sees("开始对决")) {
      driver_.Tap("开始对决");
      // Asked anew before each poem, since the game may be absent, hidden, performing or closed to
      // input between two. The duel ends when this stays false for 15 seconds or SolvePoem answers
      // false.
      const auto playable = [] {
        const PoemGroupGame* game = PoemGroupGame::instance();
        return game && game->node().activeInHierarchy() && !game->isPerforming() && Input::Instance().enabled;
      };
      while (driver_.WaitFor(playable, 15) && playtest::SolvePoem(driver_)) driver_.Wait(3);
      while (Dismiss()) {
      }
    }
    driver_.Tap("btnHome");
  }

  void Challenge() {
    OpenMenu("dailyChallenge", "ChallengeLayer");
    if (driver_.Sees("开始挑战")) {
      driver_.Tap("开始挑战");
      if (driver_.WaitFor([] { return Up("InChallenge") && Input::Instance().enabled; }, 30)) {
        driver_.Wait(1);
        playtest::Solve(driver_);
        (void)driver_.WaitFor([] { return Up("ChallengeFinishLayer") && Input::Instance().enabled; }, 20);
        while (Dismiss()) {
        }
        // A challenge that was played ends on its finish layer, left by this button. The btnClose
        // below is for one that was not on offer or did not come up within 30 seconds.
        return driver_.Tap("首 页");
      }
    }
    driver_.Tap("btnClose");
  }

  // An item of some kind bought with ingots, worn and saved.
  void Dress() {
    constexpr std::pair<const char*, const char*> kKinds[] = {
        {"地面", "Ground"}, {"天空", "Sky"}, {"远景", "Scenery"}, {"摆件", "Adorn"}, {"棋盘", "Level"}};
    const auto& [tab, kind] = kKinds[dice_() % std::size(kKinds)];
    driver_.Tap("装扮");
    driver_.Wait(0.6);
    driver_.Tap(tab);
    driver_.Wait(0.6);
    // Items 2 to 6 of the kind: a draw of Sky and then 8 gives 8 % 5 = 3, and taps "Sky_5".
    driver_.Tap(fmt::format("{}_{}", kind, 2 + dice_() % 5));
    driver_.Wait(0.6);
    if (driver_.Sees("购买解锁")) {
      driver_.Tap("购买解锁");
      driver_.Wait(1.5);
      driver_.Tap("ReturnBtn");
      driver_.Wait(0.6);
    }
    if (driver_.Sees("保 存")) driver_.Tap("保 存");
    driver_.Wait(0.6);
    driver_.Tap("closeBtn");
  }

  // A pack of energy and hints, paid on the phone's sheet.
  void Shop() {
    // Needed once per player. The flag is set after the call, so a call that throws is made again
    // on the next visit.
    if (!inCompanion_) test::PayInTheCompanion(driver_);
    inCompanion_ = true;
    driver_.Tap("商店");
    (void)driver_.WaitFor([] { return Up("ShopPanel") && Input::Instance().enabled; }, 5);
    driver_.Wait(0.5);
    // Tapped as a node and not by name, to get the button of the first pack in the group.
    test::TapNode(driver_, *Root().FindDescendant("groupDouble")->child(0).FindDescendant("btnBuy"));
    test::PayAndAnswer(driver_, "btnConfirm");
    if (driver_.Sees("确 定")) driver_.Tap("确 定");
  }

  // Takes, as a player would, the topmost of what comes up unasked. Answers whether it found one.
  bool Dismiss() {
    // False means that nothing was taken, not that nothing is open: with input off it answers
    // false at once, which also ends the callers' loops.
    if (!Input::Instance().enabled) return false;
    // Looked for before the panels, so that an ad running over one of them is closed first.
    if (driver_.Sees("演示广告") && driver_.Sees("提前关闭")) {
      driver_.Tap("提前关闭");
    } else if (Up("RedBagOpenPanel")) {
      // The cash bag is opened, for a video when it asks one.
      if (In("RedBagOpenPanel", "openGroup")) {
        Say("cash bag");
        driver_.TapAt(In("RedBagOpenPanel", "btnOpen")->worldPosition());
        (void)driver_.WaitFor([this] { return !driver_.Sees("演示广告"); }, 20);
        driver_.Wait(3);
      }
      // Looked up only now, since opening the bag may have changed the panel. Without an active
      // button nothing is tapped, yet the answer is still true, so the caller comes round again.
      if (Node* close = In("RedBagOpenPanel", "btnClose")) driver_.TapAt(close->worldPosition());
    } else if (Root().GetInChildren<ChipReceiveLayer>(engine::Among::All)) {
      driver_.Wait(1);
      test::RubTheChipCard(driver_);
    } else if (Up("ItemReceiveLayer") || Up("BoxPanel")) {
      driver_.Tap("btnNormal");
    } else if (Up("RewardLayer")) {
      driver_.Tap("okBtn");
    } else if (Up("commonConfirm")) {
      driver_.Tap("btnCancel");
    } else if (Up("PreviewReward")) {
      driver_.Tap("知道了");
    } else if (Up("MarryLayer")) {
      test::TakeTheBride(driver_);
    } else if (const Node* hand = test::PointingHand()) {
      driver_.Wait(0.5);
      driver_.TapAt(test::Fingertip(*hand));
    } else {
      // Whatever this clears, the answer stays false, so it cannot keep a caller's loop going.
      playtest::ClearPopups(driver_, 0);
      return false;
    }
    driver_.Wait(0.6);
    return true;
  }

  // The top window closed by the first of its ways out.
  void Leave() {
    const Node* top = UIRoot::TopWindow();
    // With no window, or none of the ways out below, a second passes so that Play does not spin on
    // an unchanged screen.
    if (!top) return driver_.Wait(1);
    for (const char* way : {"btnClose", "closeBtn", "btnBack", "btnQuit", "btnHome", "ReturnBtn", "OutBtn",
                            "homeBtn", "btnOk", "btnConfirm"}) {
      const Node* button = const_cast<Node*>(top)->FindDescendant(way);
      if (button && button->activeInHierarchy()) return driver_.TapAt(button->worldPosition());
    }
    driver_.Wait(1);
  }

  playtest::Driver& driver_;
  // One generator serves every choice, so a draw added anywhere shifts all later ones for the same
  // seed.
  std::mt19937_64 dice_;
  bool offline_;
  KillAim aim_;
  int report_;
  bool inCompanion_ = false;
};

}  // namespace

// Takes the exact words given to Say. A mode renamed there but not here would count as Anywhere,
// and a kill aimed at it would wait in vain.
KillAim AimOf(const std::string& named) {
  if (named == "judge" || named == "chain" || named == "poem" || named == "challenge") return KillAim::Mode;
  if (named == "dress" || named == "shop") return KillAim::Purchase;
  if (named == "cash bag") return KillAim::CashBag;
  return KillAim::Anywhere;
}

// Ends only through _exit or a kill: 2 for an exception, 3 when neither home nor board comes up in
// 60 seconds, 4 when the report cannot be written. _exit skips the exit handlers that a forked
// child inherits from its parent.
void PlayUntilKilled(const std::filesystem::path& folder, bool offline, uint64_t seed, int start, KillAim aim,
                     int report) {
  try {
    // Read before the app exists, which may write to the folder once it runs.
    const std::optional<Progress> disk = OnDisk(folder);
    VirtualClock clock;
    // The clock and the storage are declared before the app so that they outlive it.
    clock.SetNow(clock.Now() + std::chrono::hours(start));
    DiskStorage storage;
    App app({{.dataFolder = folder, .offline = offline, .guides = false},
             clock,
             storage,
             seed,
             /*headless=*/true,
             /*level=*/start == 0 ? 80 : 0});
    playtest::Driver driver(clock);
    driver.Frames();
    if (!driver.WaitFor([] { return test::HomeIsUp() || test::BoardIsUp(); }, 60)) _exit(3);
    // judgeRenews tells the test that the judge's last game was on another day, so its chances may
    // differ from the disk's without being lost.
    const nlohmann::json started = {
        {"progress", Progress::Of(PlayerData::Instance(), JudgeData::Ins()).ToJson()},
        {"judgeRenews", disk && !TimeUtil::IsToday(disk->judgeLast)}};
    // dump() without an indent keeps the JSON on one line, which the test needs: it parses
    // everything up to the first newline.
    const std::string line = started.dump() + "\n";
    if (write(report, line.data(), line.size()) != static_cast<ssize_t>(line.size())) _exit(4);
    Player(driver, seed, offline, aim, report).Play();
  } catch (const std::exception& error) {
    fmt::print(stderr, "the game stopped: {}\n", error.what());
    _exit(2);
  }
}

}  // namespace game
