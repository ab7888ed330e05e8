/*
 * Runs coroutines on a test engine and checks when a waiting task goes on, when it is unwound, and
 * in what order. The coroutines write to one shared trail, and a Guard in a coroutine's frame adds
 * a "released" entry as the frame dies, so comparing the trail shows both. Tests open a window,
 * start tasks, then drive time forward or destroy the node. The trail has to outlive the tasks
 * that hold its address.
 */
#include "engine/task/task.h"

#include "engine/animation/tweens.h"
#include "engine/core/scoped_flag.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Trail = std::vector<std::string>;

// As the first local of a coroutine it is destroyed last, after the other locals are gone, whether
// the body ends or is unwound at a wait.
class Guard {
 public:
  Guard(Trail* trail, std::string name) : trail_(trail), name_(std::move(name)) {}
  ~Guard() { trail_->push_back("released " + name_); }

 private:
  Trail* trail_;
  std::string name_;
};

struct Window : Component {
  Task<> Sleep(Trail* trail) {
    const Guard guard(trail, "window");
    // Held across the wait, and touches the component when it is unwound.
    const ScopedFlag flag(busy);
    co_await Delay(1);
    trail->emplace_back("woke");
  }
  Task<> Animate(Trail* trail) {
    const Guard guard(trail, "window");
    co_await ScaleTo(node(), 2, 1);
    trail->emplace_back("animated");
  }
  Task<> Fetch(Trail* trail, std::string url) {
    const Guard guard(trail, "window");
    const HttpTransfer transfer = Engine::Instance().http().Start({.url = url});
    co_await Until([&] { return transfer.done(); });
    trail->push_back("fetched " + transfer.body());
  }
  Task<> Nest(Trail* trail) {
    const Guard guard(trail, "outer");
    co_await Sleep(trail);
    trail->emplace_back("returned");
  }
  Task<> Await(Trail* trail, Task<> other) {
    co_await other;
    trail->emplace_back("window went on");
  }
  Routine Blink(Trail* trail, bool hideSelf) {
    const Guard guard(trail, "routine");
    if (hideSelf) node().SetActive(false);
    trail->emplace_back("ran");
    co_await NextFrame();
    trail->emplace_back("blinked");
  }

  bool busy = false;
};

Task<> Caller(Trail* trail, Task<> awaited) {
  const Guard guard(trail, "caller");
  co_await awaited;
  trail->emplace_back("caller went on");
}

Task<> Grant(Trail* trail) {
  co_await RealDelay(1);
  trail->emplace_back("granted");
}

// A copy would call back as well when it dies, so a guard is built in place or shared by pointer.
struct OnRelease {
  ~OnRelease() { call(); }
  std::function<void()> call;
};

// The body never reads the owner, but a coroutine's promise can see its arguments, and the tests
// expect the wait to end with that object. The callback comes by value so that the frame keeps its
// own copy.
Task<> Hold(Object& /*owner*/, std::function<void()> release) {
  const OnRelease guard{release};
  co_await Delay(1);
}

// With after at 0 it finishes or throws without suspending, so the outcome is there as soon as the
// call returns.
Task<int> Answer(float after, bool fail) {
  if (after > 0) co_await Delay(after);
  if (fail) throw std::runtime_error("no answer");
  co_return 42;
}

class TaskTest : public test::EngineTest {
 protected:
  // Before the trail goes, since unwinding writes to it.
  ~TaskTest() override { StopEngine(); }

  Window& OpenWindow() { return root().AddChild("window").Add<Window>(); }

  Trail trail;
};

TEST_F(TaskTest, DestroyingANodeUnwindsItsWaitsAndWhoeverAwaitsThem) {
  const test::LoopbackServer server([](httplib::Server& routes) {
    routes.Get("/", [](const auto&, auto& reply) { reply.set_content("gift", "text/plain"); });
  });
  driver.waitsForWork = false;
  const std::pair<std::function<Task<>(Window&)>, Trail> cases[] = {
      {[&](Window& w) { return w.Sleep(&trail); }, {"released window", "released caller"}},
      {[&](Window& w) { return w.Animate(&trail); }, {"released window", "released caller"}},
      {[&](Window& w) { return w.Fetch(&trail, server.Url()); }, {"released window", "released caller"}},
      {[&](Window& w) { return w.Nest(&trail); }, {"released window", "released outer", "released caller"}},
  };
  for (const auto& [start, expected] : cases) {
    trail.clear();
    Window& window = OpenWindow();
    // The started task is what the caller waits on, so unwinding runs from the innermost frame
    // out: for Nest the window's guard, then the outer one, then the caller's.
    const Task<> caller = Caller(&trail, start(window));
    window.node().Destroy();
    EXPECT_THAT(trail, ElementsAre()) << "destruction waits for the end of the frame";
    engine().scene().Sweep();
    EXPECT_FALSE(engine().busy()) << "the transfer went with its task";
    // Longer than the one-second waits above, so a coroutine that had survived would have written
    // its entry by now.
    driver.Wait(2);
    EXPECT_EQ(trail, expected);
    // An unwound task is in neither state: it no longer waits, and it never reached its end.
    EXPECT_FALSE(caller.pending() || caller.done());
  }

  trail.clear();
  driver.waitsForWork = true;
  // The returned task is dropped at once, yet the fetch runs to its end: it needs no handle to
  // keep going.
  OpenWindow().Fetch(&trail, server.Url());
  driver.Frames();
  EXPECT_THAT(trail, ElementsAre("fetched gift", "released window"))
      << "left alone, the same request arrives";
}

TEST_F(TaskTest, FreeWorkOutlivesTheWindowThatAwaitedIt) {
  Window& window = OpenWindow();
  window.Await(&trail, Grant(&trail));
  window.node().Destroy();
  driver.Wait(2);
  EXPECT_THAT(trail, ElementsAre("granted"));
}

TEST_F(TaskTest, KillingAnAwaitedTweenUnwindsTheChainUnlessACallerGoesOnRegardless) {
  Window& window = OpenWindow();
  const Task<> animation = window.Animate(&trail);
  Caller(&trail, animation);
  // The task comes in as a parameter, because a capture would die with this temporary lambda while
  // its coroutine still waits.
  const Task<bool> survivor = [](Task<> task) -> Task<bool> {
    co_return co_await Regardless(task);
  }(animation);
  driver.Wait(0.5);
  KillTweens(window.node());
  driver.Wait(1);
  EXPECT_THAT(trail, ElementsAre("released window", "released caller"));
  EXPECT_FALSE(survivor.result());

  trail.clear();
  Caller(&trail, animation);
  EXPECT_THAT(trail, ElementsAre("released caller")) << "awaiting what is already unwound";
}

TEST_F(TaskTest, AFailureReachesItsAwaiterOrElseTheLog) {
  const auto recover = [](float after) -> Task<int> {
    // co_await is not allowed in a handler, so the catch just sets this and the second attempt
    // follows it: 42 + 1 = 43.
    int recovered = 0;
    try {
      co_return co_await Answer(after, true);
    } catch (const std::runtime_error&) {
      recovered = 1;
    }
    co_return co_await Answer(after, false) + recovered;
  };
  EXPECT_EQ(recover(0).result(), 43);
  const Task<int> later = recover(0.1f);
  driver.Wait(0.3);
  EXPECT_EQ(later.result(), 43);
  EXPECT_EQ(TakeFailures(), 0);

  // Holding a handle is not awaiting, so this failure has no taker and is counted and logged,
  // while Grant beside it still finishes.
  const TaskHandle remembered = Answer(0.1f, true);
  Grant(&trail);
  driver.Wait(1);
  EXPECT_EQ(TakeFailures(), 1);
  EXPECT_TRUE(Logged("no answer"));
  EXPECT_THAT(trail, ElementsAre("granted"));
}

TEST_F(TaskTest, RoutinesStopWithTheirHostsActivityAndTasksDoNot) {
  Window& window = OpenWindow();
  window.Blink(&trail, false);
  window.Sleep(&trail);
  window.node().SetActive(false);
  // The node is inactive by now, so this routine's body does not start: there is no second "ran"
  // and no second release.
  window.Blink(&trail, false);
  driver.Wait(1);
  EXPECT_THAT(trail, ElementsAre("ran", "released routine", "woke", "released window"));

  trail.clear();
  OpenWindow().Blink(&trail, /*hideSelf=*/true);
  driver.Wait(1);
  EXPECT_THAT(trail, ElementsAre("ran", "released routine")) << "it runs on to its next wait, and no further";
}

TEST_F(TaskTest, ATaskThatStartsOnADyingOwnerEndsAtItsFirstWait) {
  struct Service : Object {
    ~Service() override {
      Retire();
      SayGoodbye();
    }
    Task<> SayGoodbye() {
      const Guard guard(trail.get(), "service");
      co_await Delay(1);
    }
    // Owned by the service, so it dies right after the destructor's body. The goodbye task must be
    // unwound at its first wait, while its Guard can still write here.
    std::unique_ptr<Trail> trail = std::make_unique<Trail>();
  };
  Service service;
  service.Retire();
  EXPECT_FALSE(service.SayGoodbye().pending());
}

TEST_F(TaskTest, AGuardStillReachesTheSubtreeThatDiesWithItsNode) {
  const Ref<Window> window = OpenWindow();
  bool reached = false;
  Hold(window->node(), [&] { reached = static_cast<bool>(window); });
  window->node().Destroy();
  driver.Frames();
  EXPECT_TRUE(reached);
}

// At 60 frames a second, 0.2 real seconds are 12 frames, and at half scale 0.2 scaled seconds are
// 24. The polled condition holds from frame 8 on but is looked at every 0.1 seconds, so it is
// noticed at 12. NextFrame(0) does not suspend, hence frame 0. In frame 3 the fixed step comes
// before the plain frame wait, and in frame 1 the end of the frame comes after it.
TEST_F(TaskTest, WaitsResumeInTheirOwnFrameAndPhase) {
  const auto after = []<class W>(Trail* trail, std::string name, W makeWait) -> Task<> {
    co_await makeWait();
    trail->push_back(fmt::format("{} {}", name, Time::Instance().frame()));
  };
  engine().time().scale = 0.5f;
  after(&trail, "end", [] { return EndOfFrame(); });
  after(&trail, "next", [] { return NextFrame(); });
  after(&trail, "none", [] { return NextFrame(0); });
  after(&trail, "third", [] { return NextFrame(3); });
  after(&trail, "fixed", [] { return NextFixedStep(); });
  after(&trail, "real", [] { return RealDelay(0.2f); });
  after(&trail, "scaled", [] { return Delay(0.2f); });
  after(&trail, "polled", [] { return Until([] { return Time::Instance().frame() > 7; }, 0.1); });
  driver.Wait(1);
  EXPECT_THAT(trail, ElementsAre("none 0", "next 1", "end 1", "fixed 3", "third 3", "real 12", "polled 12",
                                 "scaled 24"));
}

TEST_F(TaskTest, StoppingTheEngineUnwindsEverythingAndTheNextStartsClean) {
  struct Service : Object {
    Task<> Run(Trail* trail) {
      const Guard guard(trail, "service");
      co_await Until([] { return false; });
    }
    int visits = 0;
  };
  ++Singleton<Service>().visits;
  Singleton<Service>().Run(&trail);
  OpenWindow().Sleep(&trail);
  Caller(&trail, Grant(&trail));
  StartEngine();
  // The reverse of the order in which they were started. Grant was waiting too, but has no guard
  // to tell of it.
  EXPECT_THAT(trail, ElementsAre("released caller", "released window", "released service"));
  EXPECT_EQ(Singleton<Service>().visits, 0);
  EXPECT_EQ(root().childCount(), 0);
}

TEST_F(TaskTest, GuardsThatLastUntilTheEngineStopsCanStillUseIt) {
  int released = 0;
  Object outsider;
  const auto release = [&] { released += Singletons::Exists() && Scene::Exists(); };
  Hold(outsider, release);
  Hold(root(), release);
  // No frame is driven, so the timer does not complete; the guard is released when the callback is
  // dropped. Copies of the lambda share the one guard, so it counts once.
  Timer(AppOwner(), 1).OnComplete([guard = std::make_shared<OnRelease>(release)] {});
  StopEngine();
  EXPECT_EQ(released, 3);
}

}  // namespace
}  // namespace engine
