#include "probes.h"

#include <SDL.h>
#include <fmt/format.h>

#include <atomic>
#include <chrono>
#include <map>
#include <optional>
#include <thread>

#include "app/app.h"
#include "config/tables/conf_first.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/io/temp_folder.h"
#include "engine/platform/display.h"
#include "engine/platform/main_loop.h"
#include "engine/task/wait.h"
#include "framework/windows/ui_root.h"
#include "home/home.h"
#include "playtest/driver.h"
#include "playtest/popups.h"
#include "playtest/solve.h"
#include "process_stats.h"
#include "puzzle/level/game_controller.h"
#include "puzzle/level/in_game.h"
#include "rewards/finish/finish_layer.h"

namespace measure {
namespace {

using namespace engine;
using playtest::BoardIsUp;
using playtest::ClearPopups;

// A player glances at the screen this long before each popup.
constexpr double kPopupPause = 0.5;

constexpr int kStartLevel = 60;
// The bound on a frame's CPU.
constexpr double kSlowFrame = 0.002;
constexpr double kLookAround = 2;
constexpr double kRest = 12 * 3600;

void Say(const std::string& line) {
  fmt::print("{}\n", line);
  std::fflush(stdout);
}

// The game as a player runs it, with its own server, in a window that the environment's video driver gives.
struct Game {
  explicit Game(const Clock& clock, int level = 0)
      : app(game::AppSetup{{.dataFolder = data.path(), .guides = level == 0},
                           clock,
                           storage,
                           /*seed=*/1,
                           /*headless=*/false,
                           level}) {}
  ~Game() { app.engine().Quit(); }

  TempFolder data;
  DiskStorage storage;
  game::App app;
};

std::string ScreenName() {
  const Node* top = game::UIRoot::TopWindow();
  return top ? top->name : "(none)";
}

size_t NodeCount() { return Scene::Instance().root().Subtree().size(); }

// Runs each frame as the main loop does, timing the game's own part of it (input, updates, layout and the
// draw list) apart from the rasteriser's.
class Frames {
 public:
  Frames(Engine& engine, int presentEvery) : engine_(engine), presentEvery_(presentEvery) {}

  // Off for a long run that weighs memory: a time kept for every frame is itself a heap that grows.
  bool keepsTimes = true;

  void Run() {
    const double start = ThreadCpuSeconds(), wallStart = WallSeconds();
    engine_.Frame();
    // As the window's own frames, which leave new large pictures out until they are decoded.
    const DrawList& list = engine_.Paint(engine_.display().pictureHeight() / engine_.screen().viewHeight,
                                         /*waitForPictures=*/false);
    const double spent = ThreadCpuSeconds() - start;
    ++count_;
    if (keepsTimes) byScreen_[ScreenName()].push_back(spent);
    // When it began and ended on the monotonic clock, for a profiler's time filter (perf -k CLOCK_MONOTONIC).
    if (keepsTimes && spent > kSlowFrame)
      Say(fmt::format("slow {} {:.3f} {:.6f} {:.6f}", ScreenName(), spent * 1e3, wallStart, WallSeconds()));
    if (opening_) Follow(*opening_, spent);
    if (count_ % presentEvery_ == 0) {
      engine_.display().Present(list);
      // A software rasteriser queues frames that come faster than it draws them, and an offscreen window has
      // no vertical sync to hold the game back, as a desktop's does: without this the queue is the memory.
      if (finish_) finish_();
    }
  }

  // From the next frame on, until a window other than the one on top now is up.
  void WatchOpening(const std::string& label) {
    opening_ = Opening{label, game::UIRoot::TopWindow(), count_ + 1};
  }
  // Says how the last watched opening went, if it did not end in its frames.
  void EndOpening() {
    if (opening_) Say(fmt::format("open {} never {}", opening_->label, count_ - opening_->firstFrame + 1));
    opening_.reset();
  }

  const std::map<std::string, std::vector<double>>& byScreen() const { return byScreen_; }

 private:
  struct Opening {
    std::string label;
    const Node* before;
    int64_t firstFrame;
    double cpu = 0;
  };

  void Follow(Opening& opening, double spent) {
    if (count_ < opening.firstFrame) return;
    opening.cpu += spent;
    const Node* top = game::UIRoot::TopWindow();
    if (!top || top == opening.before) return;
    Say(fmt::format("open {} {} {:.3f}", opening.label, count_ - opening.firstFrame, opening.cpu * 1e3));
    opening_.reset();
  }

  Engine& engine_;
  int presentEvery_;
  void (*finish_)() = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
  int64_t count_ = 0;
  std::map<std::string, std::vector<double>> byScreen_;
  std::optional<Opening> opening_;
};

// Closes the day's announcement, which greets a player a moment after the home screen.
void CloseBoard(playtest::Driver& driver) {
  driver.Wait(1.5);
  const Node* top = game::UIRoot::TopWindow();
  if (!top || top->name != "NotifyPanel") return;
  driver.TapAt(const_cast<Node*>(top)->FindDescendant("btnClose")->worldPosition());
  driver.Wait(1);
}

void WaitForHome(playtest::Driver& driver) {
  const auto up = [] {
    return game::Home::instance() && game::Home::instance()->node().activeInHierarchy() &&
           Input::Instance().enabled;
  };
  if (!driver.WaitFor(up, 60)) throw playtest::Failure("the home screen never came up: " + ScreenName());
  CloseBoard(driver);
}

bool FinishIsUp() {
  return Scene::Instance().root().GetInChildren<game::FinishLayer>() && Input::Instance().enabled;
}

void PlayTheLevelOnTheBoard(playtest::Driver& driver) {
  if (!driver.WaitFor(BoardIsUp, 30))
    throw playtest::Failure("the level screen never came up, on " + ScreenName());
  ClearPopups(driver, kPopupPause);
  playtest::Solve(driver);
  // A cash bag may come up as the level ends.
  for (int i = 0; i < 4 && !driver.WaitFor(FinishIsUp, 10); ++i) ClearPopups(driver, kPopupPause);
  if (!FinishIsUp()) throw playtest::Failure("the level never ended, on " + ScreenName());
  driver.Wait(1.5);
  ClearPopups(driver, kPopupPause);
}

class Tour {
 public:
  Tour(playtest::Driver& driver, Frames& frames) : driver_(driver), frames_(frames) {}

  // Opens a window by its door, looks around, goes inside and closes it by its button (or the first of the
  // usual ones); then once more with its assets loaded, when the opening is timed.
  void Visit(const std::string& door, const std::string& closer = "",
             const std::function<void()>& inside = {}) {
    for (const bool cached : {false, true}) {
      const Node* before = game::UIRoot::TopWindow();
      frames_.WatchOpening(fmt::format("{}{}", cached ? "" : "cold:", door));
      try {
        driver_.Tap(door);
      } catch (const playtest::Failure& failure) {
        frames_.EndOpening();
        Say(fmt::format("missing {} {}", door, failure.what()));
        return;
      }
      const bool opened = driver_.WaitFor(
          [&] { return game::UIRoot::TopWindow() != before && Input::Instance().enabled; }, 5);
      frames_.EndOpening();
      if (!opened) {
        Say(fmt::format("missing {} nothing-opened", door));
        return;
      }
      driver_.Wait(kLookAround);
      // The day's first visit to a mode shows its prizes over it.
      if (ScreenName().starts_with("PreviewReward")) {
        Node* confirm = const_cast<Node*>(game::UIRoot::TopWindow())->FindDescendant("btnConfirm");
        if (confirm && confirm->activeInHierarchy())
          driver_.TapAt(confirm->worldPosition());
        else
          driver_.Tap("知道了");
        driver_.Wait(1);
      }
      // The measuring requires frames timed on each screen named here.
      if (cached) Say(fmt::format("screen {} {}", door, ScreenName()));
      if (cached && inside) inside();
      // Some windows make themselves anew as those over them close.
      Close(Ref<Node>(*const_cast<Node*>(game::UIRoot::TopWindow())), door, closer);
      Say(fmt::format("rss-after {} {}", door, ResidentKiB()));
    }
  }

  // Says which window stayed, and by which door it came, when its button does not close it.
  void Close(const Ref<Node>& window, const std::string& door, const std::string& closer) {
    const std::vector<std::string> names =
        closer.empty()
            ? std::vector<std::string>{"btnClose", "closeBtn", "btnBack", "BackBtn", "btnHome", "btnQuit"}
            : std::vector<std::string>{closer};
    for (const std::string& name : names) {
      Node* button = window ? window->FindDescendant(name) : nullptr;
      if (!button || !button->activeInHierarchy()) continue;
      driver_.TapAt(button->worldPosition());
      break;
    }
    const auto closed = [&] {
      return (!window || !window->activeInHierarchy()) && Input::Instance().enabled;
    };
    if (!driver_.WaitFor(closed, 5)) Say(fmt::format("stuck {} {}", window ? window->name : "(gone)", door));
    driver_.Wait(1);
  }

 private:
  playtest::Driver& driver_;
  Frames& frames_;
};

// A player at a middling level on the home screen, the game played by the driver on virtual time and each
// frame timed by `frames`.
struct PlayedGame {
  explicit PlayedGame(int presentEvery) : frames(game.app.engine(), presentEvery) {
    driver.runFrame = [this] { frames.Run(); };
    WaitForHome(driver);
  }

  VirtualClock clock;
  Game game{clock, kStartLevel};
  playtest::Driver driver{clock};
  Frames frames;
};

int FirstFrame() {
  const SystemClock clock;
  Game game(clock);
  Engine& engine = game.app.engine();
  engine.display().PollEvents();
  engine.Frame();
  engine.Draw();
  // The game shows its loading screen before it has finished starting, so the line comes later than that.
  const double shown =
      std::chrono::duration<double>(engine.display().firstPresent().time_since_epoch()).count();
  Say(fmt::format("ready {:.6f}", shown));
  Say(fmt::format("rss {}", ResidentKiB()));
  // The loading art may come a few frames later, once it is decoded.
  int frames = 1;
  for (; engine.decodingPictures(); ++frames) {
    engine.display().PollEvents();
    engine.Frame();
    engine.Draw();
  }
  Say(fmt::format("complete {}", frames));
  return 0;
}

// Every screen that a player at a middling level reaches from home, then a level and its end.
int Screens() {
  PlayedGame played(/*presentEvery=*/1);
  playtest::Driver& driver = played.driver;
  Frames& frames = played.frames;
  Say(fmt::format("rss-home {}", ResidentKiB()));

  Tour tour(driver, frames);
  tour.Visit("玩法", "btnClose", [&] {
    tour.Visit("idiom", "btnQuit");
    tour.Visit("dailyChallenge", "btnClose");
    tour.Visit("btnRank", "closeBtn");
    tour.Visit("judege", "btnBack");
  });
  tour.Visit("设置", "btnBack", [&] { tour.Visit("生词本", "closeBtn"); });
  tour.Visit("商店", "btnClose");
  tour.Visit("典故", "closeBtn");
  tour.Visit("排行", "closeBtn");
  for (const char* door : {"门客", "抽奖", "btnVIP", "元宝"}) tour.Visit(door);
  // Dressing is a mode of the home screen itself.
  driver.Tap("装扮");
  driver.Wait(kLookAround);
  driver.TapAt(
      Scene::Instance().root().FindDescendant("dressGroup")->FindDescendant("closeBtn")->worldPosition());
  driver.Wait(1);

  for (const bool cached : {false, true}) {
    frames.WatchOpening(cached ? "level" : "cold:level");
    driver.Tap("开 始");
    if (cached && driver.WaitFor(BoardIsUp, 30)) Say(fmt::format("screen level {}", ScreenName()));
    PlayTheLevelOnTheBoard(driver);
    frames.EndOpening();
    Say(fmt::format("rss-after level {}", ResidentKiB()));
    driver.Tap("homeBtn");
    WaitForHome(driver);
  }

  for (const auto& [screen, times] : frames.byScreen()) {
    std::vector<double> sorted = times;
    std::ranges::sort(sorted);
    const auto at = [&](double share) {
      return sorted[std::min(sorted.size() - 1,
                             static_cast<size_t>(share * static_cast<double>(sorted.size())))];
    };
    Say(fmt::format("frame {} {} {:.3f} {:.3f} {:.3f}", screen, sorted.size(), at(0.5) * 1e3, at(0.99) * 1e3,
                    sorted.back() * 1e3));
  }
  Say(fmt::format("rss {}", ResidentKiB()));
  Say(fmt::format("heap {}", HeapKiB()));
  Say(fmt::format("nodes {}", NodeCount()));
  return 0;
}

bool HomeIsUp() {
  return game::Home::instance() && game::Home::instance()->node().activeInHierarchy() &&
         Input::Instance().enabled && ScreenName() == "Home";
}

// The way on from the level-complete screen; whatever comes up between, a player closes, and goes on from
// home if need be.
void NextLevel(playtest::Driver& driver, VirtualClock& clock) {
  driver.Tap("spendBtn");
  for (int attempt = 0; attempt < 4 && !driver.WaitFor(BoardIsUp, 10); ++attempt) {
    Say(fmt::format("detour {}", ScreenName()));
    // Out of energy, the player rests until it has come back.
    if (ScreenName() == "GetCoinDialog") {
      driver.Tap("知道了");
      clock.Advance(kRest);
      driver.Wait(1);
    }
    ClearPopups(driver, kPopupPause);
    if (HomeIsUp()) {
      driver.Tap("开 始");
      continue;
    }
    Node* top = const_cast<Node*>(game::UIRoot::TopWindow());
    for (const char* name : {"btnClose", "closeBtn", "btnBack", "homeBtn", "btnCancel"}) {
      Node* button = top ? top->FindDescendant(name) : nullptr;
      if (!button || !button->activeInHierarchy()) continue;
      driver.TapAt(button->worldPosition());
      break;
    }
    driver.Wait(2);
    if (HomeIsUp()) {
      CloseBoard(driver);
      driver.Tap("开 始");
    }
  }
}

// What makes one level's scene larger than another's: its cells, its blocked cells, the idioms that its end
// lists, its kind. Levels alike in these have scenes alike, unless something was left behind.
std::string BoardShape() {
  const game::InGame* screen = game::InGame::instance().get();
  const game::ConfFirst* level = screen ? screen->gameController->config().get() : nullptr;
  if (!level) return "none";
  return fmt::format("{}/{}/{}/{}", level->word.size(), level->barrier.size(), level->idiom.size(),
                     level->mod);
}

// An effect that outlives its popup, as a reward's icons landing, ends within a second or two: a scene that
// has kept its size that long holds only what stays.
void Settle(playtest::Driver& driver) {
  constexpr double kStill = 1.5, kLongest = 10;
  size_t last = NodeCount();
  double still = 0;
  for (double waited = 0; waited < kLongest && still < kStill; waited += playtest::Driver::kFrame) {
    driver.Frames();
    const size_t now = NodeCount();
    still = now == last ? still + playtest::Driver::kFrame : 0;
    last = now;
  }
}

// Level after level by the level-complete screen's way on, sampling memory and the scene after each.
int Levels(int count) {
  // The rasteriser's own memory is in the figures too, without drawing every frame of a long run.
  PlayedGame played(/*presentEvery=*/8);
  played.frames.keepsTimes = false;
  playtest::Driver& driver = played.driver;
  driver.Tap("开 始");
  const double start = WallSeconds();
  for (int level = 1; level <= count; ++level) {
    PlayTheLevelOnTheBoard(driver);
    Settle(driver);
    Say(fmt::format("level {} {} {} {} {}", level, ResidentKiB(), NodeCount(), HeapKiB(), BoardShape()));
    if (level < count) NextLevel(driver, played.clock);
  }
  Say(fmt::format("seconds {:.1f}", WallSeconds() - start));
  return 0;
}

Task<> CountFrames(std::shared_ptr<std::atomic<int64_t>> frames) {
  for (;;) {
    co_await NextFrame();
    ++*frames;
  }
}

void PushWindowEvent(uint8_t change) {
  SDL_Event event{};
  event.type = change == 0 ? SDL_QUIT : SDL_WINDOWEVENT;
  event.window.event = change;
  SDL_PushEvent(&event);
}

// The real main loop, in real time, with the window minimised for a while as the desktop would tell it.
int Minimised() {
  using namespace std::chrono_literals;
  const SystemClock clock;
  Game game(clock, kStartLevel);
  const auto counter = std::make_shared<std::atomic<int64_t>>(0);
  std::atomic<int64_t>& frames = *counter;
  const Task<> counting = CountFrames(counter);
  std::thread desktop([&] {
    const auto span = [&](auto wait) {
      const int64_t frames0 = frames;
      const double cpu0 = ProcessCpuSeconds(), wall0 = WallSeconds();
      std::this_thread::sleep_for(wait);
      return std::tuple(frames - frames0, (ProcessCpuSeconds() - cpu0) / (WallSeconds() - wall0),
                        WallSeconds() - wall0);
    };
    std::this_thread::sleep_for(8s);  // start-up and the home screen
    const auto [shown, shownCpu, shownWall] = span(2s);
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    std::this_thread::sleep_for(500ms);
    const auto [hidden, hiddenCpu, hiddenWall] = span(4s);
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    std::this_thread::sleep_for(500ms);
    const auto [back, backCpu, backWall] = span(1s);
    Say(fmt::format("shown {} {:.4f} {:.3f}", shown, shownCpu, shownWall));
    Say(fmt::format("minimised {} {:.4f} {:.3f}", hidden, hiddenCpu, hiddenWall));
    Say(fmt::format("restored {} {:.4f} {:.3f}", back, backCpu, backWall));
    PushWindowEvent(0);
  });
  RunMainLoop(game.app.engine());
  desktop.join();
  return 0;
}

}  // namespace

int RunProbe(const std::string& probe, int levels) {
  // The figures are the output; the game's log would drown them.
  const LogCapture quiet([](LogLevel, std::string_view) {});
  try {
    if (probe == "first-frame") return FirstFrame();
    if (probe == "screens") return Screens();
    if (probe == "levels") return Levels(levels);
    if (probe == "minimised") return Minimised();
  } catch (const std::exception& error) {
    fmt::print(stderr, "measure: {}: {}\n", probe, error.what());
    Say(fmt::format("failed {}", probe));
    return 1;
  }
  fmt::print(stderr, "measure: no probe {}\n", probe);
  return 2;
}

}  // namespace measure
