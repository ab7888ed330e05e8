/*
 * Turns lines of text into actions on the running game. RunScript trims a line, splits it at the
 * first space and hands both parts to Run, which checks the argument and calls the driver, a
 * solver or one of the helpers here. Bad arguments and failed actions are both thrown as
 * exceptions; RunScript adds the line's number and text and throws again, which ends the script.
 * What a command prints goes to the output stream given by the caller.
 */
#include "playtest/script.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <iostream>

#include "data/player_data.h"
#include "engine/core/failure.h"
#include "engine/layout/layout.h"
#include "engine/scene/field_types.h"
#include "framework/json/json_extensions.h"
#include "playtest/poem_solve.h"
#include "playtest/popups.h"
#include "playtest/solve.h"
#include "playtest/solve_chain.h"
#include "puzzle/generator/auto_level_gennerator.h"
#include "puzzle/generator/level_samples.h"
#include "puzzle/generator/level_thread.h"
#include "puzzle/generator/test_game.h"

namespace playtest {
namespace {

using namespace engine;

constexpr int kMostHints = 9999;

// Gives back exactly `count` numbers or throws, so callers may index the result without a check.
// The bound of ten million keeps later casts to int in range, and it refuses infinities and NaN
// too, since a comparison with NaN is false.
std::vector<float> Numbers(const std::string& text, size_t count) {
  std::vector<float> numbers = ParseNumbers(text);
  if (numbers.size() == count && std::ranges::all_of(numbers, [](float n) { return std::abs(n) < 1e7f; }))
    return numbers;
  throw Failure(fmt::format("expected {} number{}", count, count == 1 ? "" : "s"));
}

// Carriage returns are stripped as well, so a script with Windows line ends works. For "  tap
// OK\r" the first kept index is 2 and the last is 7, which gives 7 + 1 - 2 = 6 characters, "tap
// OK". Text of nothing but blanks gives an empty string.
std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r");
  return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(" \t\r") + 1 - first);
}

std::string TextsAsJson() {
  // The ordered kind of JSON keeps the keys as written here: text, node, x, y. The list keeps the
  // order of VisibleTexts, and dump without an indent stays on one line because line breaks inside
  // a text are escaped.
  auto list = nlohmann::ordered_json::array();
  for (const SeenText& seen : VisibleTexts()) {
    list.push_back({{"text", seen.text},
                    {"node", seen.node->name},
                    {"x", std::lround(seen.position.x)},
                    {"y", std::lround(seen.position.y)}});
  }
  return list.dump();
}

// Waits for start-up to give the adaptive difficulty its tables.
void PrintLevels(Driver& driver, int count, std::ostream& output) {
  // The caller has already cut off a fraction: 2.7 asks for 2 levels, while 0.5 becomes 0 and is
  // refused here.
  if (count < 1 || count > 100000) throw Failure("expected a count from 1 to 100000");
  if (!driver.WaitFor([] { return game::AutoLevelGennerator::Instance().isInited(); }))
    throw Failure("the level generator never started");
  for (const game::ConfFirst& level : game::SampleLevels(count))
    output << game::JsonExtensions::ToText(level) << '\n';
  output.flush();
}

// The generator's developer checks.
void Bench(Driver& driver, const std::string& what, std::ostream& output) {
  if (!driver.WaitFor([] { return game::AutoLevelGennerator::Instance().isInited(); }))
    throw Failure("the level generator never started");
  if (what == "hard") {
    const auto task = game::LevelThread::Instance().GeneratorHard();
    // The result is read after a successful wait and not before, which the order of the two tests
    // ensures; a wait that runs out and a task without a result end in the same failure.
    if (!driver.WaitFor([&] { return !task.pending(); }) || !task.result())
      throw Failure("no level was built");
    output << game::JsonExtensions::ToText(*task.result()) << '\n' << std::flush;
  } else if (what.starts_with("words ")) {
    // Six is the length of "words " with its space. RunScript has trimmed the line, so "bench
    // words" without a folder lacks that space and falls through to the failure below.
    game::TestGame().TestWrongIdiom(what.substr(6));
  } else {
    throw Failure("bench takes hard, or words FOLDER");
  }
}

// A cash bag that a solved idiom opens comes over the board: closed, as by a player in a hurry, and the board
// played on. Anything else over the board stops the script.
void SolveBoard(Driver& driver, int cells) {
  // Up to three bags are closed; a failure after that is thrown on as it came.
  constexpr int kMostBags = 3;
  for (int bags = 0;; ++bags) {
    try {
      // SolveSome counts `cells` down through its reference, so a retry asks for what is left.
      // With 10 asked and 4 counted off before a bag came up, the next call gets 6.
      return SolveSome(driver, cells);
    } catch (const Failure&) {
      if (bags == kMostBags || !Scene::Instance().root().FindDescendant("RedBagOpenPanel")) throw;
      driver.Tap("btnClose");
    }
  }
}

void Monkey(Driver& driver, const std::string& rest, const MonkeySetup& setup, std::ostream& output) {
  // Without a space find gives npos, which min turns into the text's length: "250" is then a count
  // with no folder, while "250 out" splits at 3.
  const size_t space = std::min(rest.find(' '), rest.size());
  const std::vector<float> count = Numbers(rest.substr(0, space), 1);
  // The comparison with floor refuses fractions, so the cast to int below loses nothing.
  if (count[0] < 1 || count[0] > 1e7f || count[0] != std::floor(count[0]))
    throw Failure("expected a count of actions from 1 to 10000000");
  // Works on a copy, so a folder named on one monkey line does not carry over to the next.
  MonkeySetup withFolder = setup;
  if (space < rest.size()) withFolder.pictures = Trimmed(rest.substr(space));
  PlayMonkey(driver, static_cast<int>(count[0]), withFolder, output);
}

// A player holding that many hints, as if the others had been spent: the device's count changes, and its next
// progress push tells the server.
void SetHints(const std::string& rest) {
  const float hints = Numbers(rest, 1)[0];
  if (hints < 0 || hints > kMostHints || hints != std::floor(hints))
    throw Failure(fmt::format("expected a count of hints from 0 to {}", kMostHints));
  game::PlayerData& player = game::PlayerData::Instance();
  // AddTipCnt is given a difference, not a total: with 5 hints held and 2 wanted it gets -3.
  player.AddTipCnt(static_cast<int>(hints) - player.tipCnt, true);
}

// A count of cells stops short of the whole board, as a player who is interrupted by what the last ones did.
int CellsToFill(const std::string& rest) {
  // No argument means kAllCells, which is also the largest count accepted, so a caller cannot ask
  // for more than SolveSome has turns for.
  if (rest.empty()) return kAllCells;
  const float cells = Numbers(rest, 1)[0];
  if (cells < 1 || cells > kAllCells || cells != std::floor(cells))
    throw Failure(fmt::format("expected a count of cells from 1 to {}", kAllCells));
  return static_cast<int>(cells);
}

// Finds the command by exact name and carries it out before returning. Commands that take text
// test in their condition that it is there, so a missing argument ends in the last branch; those
// that take numbers leave that to Numbers, whose message tells how many are expected.
void Run(Driver& driver, const std::string& command, const std::string& rest, const MonkeySetup& monkey,
         const ServerControl& server, std::ostream& output) {
  if (command == "texts") {
    output << TextsAsJson() << '\n' << std::flush;
  } else if (command == "wait") {
    driver.Wait(Numbers(rest, 1)[0]);
  } else if (command == "away") {
    const float seconds = Numbers(rest, 1)[0];
    // Numbers lets zero and negative values through, so the sign is checked here.
    if (seconds <= 0) throw Failure("expected a positive count of seconds");
    driver.Away(seconds);
  } else if (command == "tap-at") {
    const std::vector<float> at = Numbers(rest, 2);
    driver.TapAt({at[0], at[1]});
  } else if (command == "drag") {
    const std::vector<float> ends = Numbers(rest, 4);
    driver.Drag({ends[0], ends[1]}, {ends[2], ends[3]});
  } else if (command == "until" && !rest.empty()) {
    driver.Until(rest);
  } else if (command == "tap" && !rest.empty()) {
    driver.Tap(rest);
  } else if (command == "screenshot" && !rest.empty()) {
    driver.Screenshot(rest);
  } else if (command == "solve") {
    // The count is checked before the first tap, also when a chain or poem is open and makes no
    // use of it.
    const int cells = CellsToFill(rest);
    // The first two answer false when their mode is not open, and the board is tried last because
    // it throws when there is none. The && keeps a later solver from starting once an earlier one
    // has played.
    if (!SolveChain(driver) && !SolvePoem(driver)) SolveBoard(driver, cells);
  } else if (command == "hints" && !rest.empty()) {
    SetHints(rest);
    driver.Frames();
  } else if (command == "popups") {
    ClearPopups(driver, 1);
  } else if (command == "server" && !rest.empty()) {
    // Calling an empty std::function would throw bad_function_call, which tells the script's
    // writer nothing useful.
    if (!server) throw Failure("this game has no server of its own");
    server(rest);
  } else if (command == "bench") {
    Bench(driver, rest, output);
  } else if (command == "monkey" && !rest.empty()) {
    Monkey(driver, rest, monkey, output);
  } else if (command == "levels") {
    // The cast is in range because Numbers has bounded the value; PrintLevels then checks the
    // count itself.
    PrintLevels(driver, static_cast<int>(Numbers(rest, 1)[0]), output);
  } else if (command == "show" && !rest.empty()) {
    Node& root = Scene::Instance().root();
    FieldType<LayoutPtr>::Parse(rest, root)->Instantiate(root);
    driver.Frames();
  } else {
    throw Failure("no such command, or its argument is missing (see --help)");
  }
}

}  // namespace

// A const at namespace scope is local to its file by default; the extern declaration in the
// included header is what lets other files link to this one. Run does not read this text, so a
// command or limit changed there must be changed here by hand.
const char kCommandHelp[] =
    R"(Commands, one a line on standard input. Positions are measured from the screen's centre, y up.
  wait SECONDS           let virtual time pass
  away SECONDS           minimise the game that long and restore it, as a player who puts the phone down: time
                         passes with no frame run
  until TEXT             wait, at most 60 seconds, for a visible label that contains TEXT
  tap TEXT-OR-NODE-NAME  tap a control; fails if it stays covered or blocked for a second
  tap-at X Y             tap whatever is there
  drag X1 Y1 X2 Y2
  texts                  print the visible labels as one line of JSON
  screenshot FILE.png
  show LAYOUT            put a layout such as UI/Common/Waiting on the screen, as it is written
  solve [CELLS]          fill the open board or poem line with its right characters, tapping as a player does (a
                         cash bag that comes up is closed), or only that many cells of the board; in the idiom
                         chain, solve the level in play
  hints N                the player holds N hints from now on, as if the others had been spent
  popups                 close or take what comes up after a level (cash bags, prizes, notices), as a player
                         in a hurry
  server KIND [ROUTE]    the game's own server meets the next request (to ROUTE) with KIND: outage, refusal,
                         error or cut (a reply broken off); silence holds every such request unanswered, and
                         time runs meanwhile, so that a spinner can be seen
  server clear           ends what the server was told, silences too
  server gift TYPE ID N  leaves a gift for the player, taken at the next look for gifts (21 with N a story
                         chip's index gives that chip)
  server gold-from N     gold levels start at level N, from the next login (first, before any wait, for the
                         start's own)
  server table-to N      levels up to N are the level table's own, and only later ones are made on the device,
                         from the next login (first, before any wait, for the start's own)
  monkey N [FOLDER]      play N seeded random actions (from --seed) as a careless player: taps, mostly on
                         controls, drags, pauses, minimising and network outages. It fails at a task that fails and
                         at a screen that cannot be left (one that taps on its controls never lead away from, or
                         one with nothing to tap or a spinner for two minutes with no work under way), naming the
                         seed and the action and leaving monkey-SEED-ACTION.png in FOLDER (here by default).
                         It refuses --release, so that no update is announced
  levels N               print N newly generated levels, one JSON record a line, from every recipe in turn
  bench hard             build one of the developers' largest levels and print it
  bench words FOLDER     write the level table's idioms with their readings into FOLDER)";

void RunScript(Driver& driver, std::istream& commands, std::ostream& output, const MonkeySetup& monkey,
               const ServerControl& server) {
  // Failures from before the script are not held against it. Comparing after each command ties a
  // task that fails to the line that was running.
  const int failuresBefore = FailureCount();
  int number = 0;
  for (std::string line; std::getline(commands, line);) {
    // Counted before blank lines and comments are skipped, so the number in a message matches the
    // line in the script.
    ++number;
    // Trimming first lets an indented # still start a comment.
    line = Trimmed(line);
    if (line.empty() || line.starts_with('#')) continue;
    // A command without an argument has no space, so min gives the whole length and the rest is
    // empty. A tab does not split: "wait\t5" is looked up as one command name and fails.
    const size_t space = std::min(line.find(' '), line.size());
    try {
      Run(driver, line.substr(0, space), Trimmed(line.substr(space)), monkey, server, output);
      // Thrown inside the try, so this failure too gets the line's number and text.
      if (FailureCount() != failuresBefore) throw Failure("a task failed");
    } catch (const std::exception& error) {
      throw Failure(fmt::format("line {}: {}: {}", number, line, error.what()));
    }
  }
}

}  // namespace playtest
