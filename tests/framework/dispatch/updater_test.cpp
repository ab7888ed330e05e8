/*
 * Drives the engine frame by frame and records who was called as letters in one string, so that a
 * single comparison checks both the order and the number of calls. Handlers and components append
 * to that string, and TakeNotes empties it between steps. The tests cover the priority lists,
 * their place around a frame, failures inside them, and the queue that brings work from other
 * threads to this one.
 */
#include "framework/dispatch/updater.h"

#include <thread>

#include "framework/util/game_util.h"
#include "support/engine_test.h"

namespace game {
namespace {

using testing::ElementsAre;

class UpdaterTest : public test::EngineTest {
 protected:
  // Handlers and components point at notes, so the engine has to stop while that member is still
  // alive. A test may already have stopped it, so a second stop must do no harm.
  ~UpdaterTest() override { StopEngine(); }

  Handler<> Note(char letter) {
    return {nullptr, [this, letter] { notes += letter; }};
  }
  std::string TakeNotes() { return std::exchange(notes, ""); }

  std::string notes;
};

// Both updates write through notes without a check, so it must be set before the next frame runs.
struct Bystander : Component {
  void OnUpdate() override { *notes += 'u'; }
  void OnLateUpdate() override { *notes += 'l'; }
  std::string* notes = nullptr;
};

TEST_F(UpdaterTest, HigherPrioritiesGoFirstAndChangesCountFromTheNextCall) {
  PriorityEvent event;
  const Handler<> last = Note('z');
  auto editor = std::make_unique<Object>();
  event.Add(last);
  event.Add(Note('a'), 5);
  event.Add({editor.get(),
             [&] {
               event.Remove(last);
               event.Add(Note('n'), 9);
             }},
            1);
  // The order is a at 5, the editor at 1, then z. The editor removes z and adds n, but this call
  // still runs the list it began with, hence "az".
  event.Invoke();
  EXPECT_EQ(TakeNotes(), "az");

  // The editor's handler goes with its owner. Each later call runs n at 9, then a at 5.
  editor.reset();
  event.Invoke();
  event.Invoke();
  EXPECT_EQ(TakeNotes(), "nana");
}

// One bystander is created before the updater and one after it, so the brackets show that its
// lists surround the others whatever the order of creation.
TEST_F(UpdaterTest, ItsListsSurroundTheFrameAndTheQueueComesLast) {
  root().AddChild().Add<Bystander>().notes = &notes;
  Updater& updater = Updater::Instance();
  root().AddChild().Add<Bystander>().notes = &notes;
  updater.OnPostUpdate.Add(Note(']'));
  updater.OnPreUpdate.Add(Note('['));
  // The outer action adds q while the queue is being emptied, and q still runs in the same frame.
  updater.actions.Enqueue([&] { updater.actions.Enqueue(Note('q')); });
  driver.Frames(1);
  EXPECT_EQ(TakeNotes(), "[uull]q");

  updater.OnPostFixedUpdate.Add(Note(')'));
  updater.OnPreFixedUpdate.Add(Note('('));
  driver.Frames(1);
  EXPECT_EQ(TakeNotes(), "()[uull]");

  updater.OnPreDestroy.Add(Note('x'));
  updater.OnPostDestroy.Add(Note('y'));
  StopEngine();
  EXPECT_EQ(TakeNotes(), "xy");
}

TEST_F(UpdaterTest, AFailureEndsItsListForThatFrameOnly) {
  Updater& updater = Updater::Instance();
  bool fail = true;
  updater.OnPostUpdate.Add({nullptr,
                            [&] {
                              if (std::exchange(fail, false)) throw std::runtime_error("once");
                            }},
                           1);
  updater.OnPostUpdate.Add(Note('p'));
  updater.actions.Enqueue(Note('q'));
  // The thrower has priority 1 and so runs before p. Its exception skips p and also holds the
  // queue back, so q has to wait for the next frame.
  driver.Frames(1);
  EXPECT_EQ(TakeFailures(), 1);
  EXPECT_EQ(TakeNotes(), "");
  driver.Frames(1);
  EXPECT_EQ(TakeNotes(), "pq");
}

TEST_F(UpdaterTest, ActionsFromAnotherThreadRunHereInOrder) {
  constexpr int kActions = 2000;
  Updater::Instance();
  const std::thread::id here = std::this_thread::get_id();
  int next = 0;
  std::thread poster([&] {
    for (int i = 0; i < kActions; ++i) {
      // The counter moves only when an action runs on this thread and in its turn. One action out
      // of order would stall it for good, so reaching 2000 proves both.
      GameUtil::RunInMainThread([&, i] { next += i == next && std::this_thread::get_id() == here; });
    }
  });
  driver.Frames(50);
  poster.join();
  // Runs whatever was posted after the fifty frames had passed.
  driver.Frames(1);
  EXPECT_EQ(next, kActions);
}

TEST(SafedQueueTest, ReadingLeavesTheItemsAndDequeuingTakesTheOldest) {
  SafedQueue<int> queue(std::vector{1, 2});
  queue.EnqueueRange(std::vector{3, 4});
  EXPECT_EQ(queue.TryPeek(), 1);
  EXPECT_EQ(queue.TryDequeue(), 1);
  EXPECT_FALSE(queue.Any([](int item) { return item == 1; }));
  int sum = 0;
  queue.Foreach([&](int item) { sum += item; });
  EXPECT_EQ(sum, 9);
  EXPECT_THAT(queue.ToArray(), ElementsAre(2, 3, 4));
  queue.Clear();
  EXPECT_EQ(queue.TryDequeue(), std::nullopt);
  EXPECT_EQ(queue.TryPeek(), std::nullopt);
}

}  // namespace
}  // namespace game
