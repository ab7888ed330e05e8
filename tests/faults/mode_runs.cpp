/*
 * Plays whole modes through the driver by finding nodes by name, waiting until they can be used
 * and tapping them. A run gives up quietly in two ways: it returns when a wait times out, and it
 * drops a playtest::Failure thrown while it plays. Nothing is returned, so a caller has to look at
 * the screen or the data to learn how far it came.
 */
#include "faults/mode_runs.h"

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "modes/chain/game/idiom_chain_game.h"
#include "modes/chain/state/idiom_chain_data.h"
#include "modes/judge/play/judge_npc.h"
#include "modes/judge/play/judge_open_state.h"
#include "modes/judge/play/judge_play_rules.h"
#include "modes/judge/state/judge_data.h"
#include "modes/poem/flow/poem_group_game.h"
#include "modes/poem/state/poem_data.h"
#include "playtest/poem_solve.h"
#include "playtest/solve_chain.h"
#include "puzzle/editor/idiom_tile.h"
#include "puzzle/editor/tile_create_group_manager.h"

namespace game::test {
namespace {

constexpr double kUntilPlayable = 15;
constexpr int kIdiomsOfALevel = 5;

// Null both for a name that is not in the scene and for a node that is inactive itself or under an
// inactive parent.
Node* Shown(const char* name) {
  Node* node = Scene::Instance().root().FindDescendant(name);
  return node && node->activeInHierarchy() ? node : nullptr;
}

template <class Part>
Part* Find(const char* name) {
  Node* node = Shown(name);
  return node ? node->Get<Part>() : nullptr;
}

// Both claimants of a judge question may be picked.
bool ClaimantsReady() {
  // OpenState is asked for too, because the judge runs below use it without a null check once this
  // holds.
  const JudgeNPC* left = Find<JudgeNPC>("LeftNPC");
  const JudgeNPC* right = Find<JudgeNPC>("RightNPC");
  return left && right && left->canClick() && right->canClick() && Find<JudgeOpenState>("OpenState");
}

}  // namespace

void WinJudge(playtest::Driver& driver) {
  try {
    while (JudgeData::Ins().CorrectCnt < judge::kQuestions &&
           driver.WaitFor(ClaimantsReady, kUntilPlayable)) {
      // Read afresh in each round; if there is no question, the run ends before anything is
      // tapped.
      const std::optional<ConfJudge>& question = Find<JudgeOpenState>("OpenState")->currentQuestion();
      if (!question) return;
      driver.Tap(judge::IsRightPick(*question, Find<JudgeNPC>("LeftNPC")->Word()) ? "LeftNPC" : "RightNPC");
    }
  } catch (const playtest::Failure&) {
  }
}

void LoseJudges(playtest::Driver& driver) {
  // A cap on the rounds, so the loop ends even if CloseState does not show.
  constexpr int kMostGames = 5;
  try {
    for (int game = 0; game < kMostGames && !Shown("CloseState"); ++game) {
      driver.Tap("开始断案");
      if (!driver.WaitFor(ClaimantsReady, kUntilPlayable)) return;
      const std::optional<ConfJudge>& question = Find<JudgeOpenState>("OpenState")->currentQuestion();
      if (!question) return;
      // The reverse of WinJudge: when the left claimant is the right pick, the one on the right is
      // tapped.
      driver.Tap(judge::IsRightPick(*question, Find<JudgeNPC>("LeftNPC")->Word()) ? "RightNPC" : "LeftNPC");
      if (!driver.WaitFor([] { return Shown("btnGiveUp") != nullptr; }, kUntilPlayable)) return;
      driver.Tap("btnGiveUp");
      // Giving up leads either to CloseState, which ends the loop, or back to the start button for
      // another round.
      if (!driver.WaitFor([] { return Shown("CloseState") || Shown("StartBtn"); }, kUntilPlayable)) return;
      driver.Wait(1);
    }
  } catch (const playtest::Failure&) {
  }
}

void FinishChain(playtest::Driver& driver) {
  const auto playable = [] { return IdiomChainGame::Instance() && !IdiomChainGame::IsPerforming(); };
  if (!driver.WaitFor(playable, kUntilPlayable)) return;
  driver.Wait(0.5);
  try {
    for (int level = 1; level <= IdiomChainConstVal::MAX_LEVEL; ++level)
      if (!playtest::SolveChain(driver)) return;
  } catch (const playtest::Failure&) {
  }
}

void FinishPoem(playtest::Driver& driver) {
  const auto playable = [] {
    const PoemGroupGame* game = PoemGroupGame::instance();
    return game && game->node().activeInHierarchy() && !game->isPerforming() && Input::Instance().enabled;
  };
  // One round for each entry of the bank, so an empty bank means no taps at all.
  const size_t levels = PoemAutoGenerator::Instance().bank.size();
  try {
    for (size_t level = 0; level < levels; ++level) {
      if (!driver.WaitFor(playable, kUntilPlayable) || !playtest::SolvePoem(driver)) return;
      driver.Wait(3);
    }
  } catch (const playtest::Failure&) {
  }
}

void MakeLevel(playtest::Driver& driver) {
  if (!driver.WaitFor([] { return Shown("InCreate") != nullptr; }, 5)) return;
  driver.Wait(1);
  try {
    for (int idiom = 0; idiom < kIdiomsOfALevel; ++idiom) {
      Node* tray = Shown("InCreate")->FindDescendant("down");
      std::string choice;
      // A doomed button is still among the children, so it is passed over, and the first of the
      // others is taken. If none is left, the run ends without tapping finishBtn.
      for (Node& button : tray->children())
        if (!button.doomed() && choice.empty()) choice = IdiomText(button.Require<IdiomTile>().Joint().words);
      if (choice.empty()) return;
      driver.Tap(choice);
      driver.Wait(0.3);
    }
    driver.Tap("finishBtn");
  } catch (const playtest::Failure&) {
  }
}

}  // namespace game::test
