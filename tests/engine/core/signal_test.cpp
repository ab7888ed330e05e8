/*
 * Checks which handler a removal picks and what happens when handlers remove, add or destroy
 * things while they run. Listeners append their letter to one string, which shows who was called
 * and in which order.
 */
#include "engine/core/signal.h"

#include <gtest/gtest.h>

#include <optional>

namespace engine {
namespace {

struct Listener : Object {
  Listener(std::string* heard, char name) : heard(heard), name(name) {}
  void Hear(int) { *heard += name; }
  void Shout() { *heard += static_cast<char>(std::toupper(name)); }

  std::string* heard;
  char name;
};

TEST(Signal, RemovesTheLatestHandlerWithTheSameTargetAndFunction) {
  std::string heard;
  Listener a(&heard, 'a');
  Listener b(&heard, 'b');
  Signal<int> signal;
  signal.Add(&a, &Listener::Hear);
  signal.Add(&b, &Listener::Hear);
  signal.Add(&a, &Listener::Hear);
  signal.Add(&a, &Listener::Shout);
  const auto first = signal.Add(&b, [&] { heard += '1'; });
  signal.Add(&b, [&] { heard += '2'; });

  // Drops the third handler and keeps the first. The next removal matches nothing, and the last
  // one takes out "1".
  signal.Remove(&a, &Listener::Hear);
  signal.Remove(&b, &Listener::Shout);
  signal.Remove(first);
  signal.Raise(0);
  EXPECT_EQ(heard, "abA2");
}

TEST(Signal, WalksASnapshotButSkipsTheDead) {
  std::string heard;
  Listener removed(&heard, 'r');
  Listener added(&heard, 'n');
  auto dying = std::make_unique<Listener>(&heard, 'd');
  auto signal = std::make_unique<Signal<int>>();
  // Runs first and rules out the rest: one handler is removed, one is newer than the snapshot, one
  // has lost its target, and the signal itself is gone.
  signal->Add(&removed, [&] {
    signal->Remove(&removed, &Listener::Hear);
    signal->Add(&added, &Listener::Hear);
    dying.reset();
    signal.reset();
  });
  signal->Add(dying.get(), &Listener::Hear);
  signal->Add(&removed, &Listener::Hear);
  signal->Raise(0);
  EXPECT_EQ(heard, "r");
}

TEST(Signal, AStoredHandlerMayDropItselfWhileItRuns) {
  std::string heard;
  std::optional<Handler<>> stored;
  stored.emplace(nullptr, [&, word = std::string("done")] {
    stored.reset();
    // The word lives inside the handler that was just reset, so the running call must keep it
    // alive.
    heard = word;
  });
  (*stored)();
  EXPECT_EQ(heard, "done");
}

}  // namespace
}  // namespace engine
