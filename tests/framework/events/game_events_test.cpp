/*
 * Registers listeners on the global hub and on a screen's own bus, fires events by name and counts
 * what each listener heard. Listeners are engine objects, which lets a firing tell that one has
 * died. The tests change the registrations in the middle of a firing, copy a bus and restart the
 * engine, then compare the counts.
 */
#include "engine/scene/instantiate.h"
#include "framework/events/event_bus.h"
#include "framework/events/game_global.h"
#include "support/engine_test.h"

namespace game {
namespace {

using GameEventsTest = test::EngineTest;

struct Listener : Object {
  void Count() { ++heard; }
  // The cast needs exactly this payload type; any other makes std::any_cast throw.
  void Add(const std::any& payload) { heard += std::any_cast<GameEventObject<int>>(payload).val; }
  int heard = 0;
};

TEST_F(GameEventsTest, EachRegistrationIsCalledAndUnregisteredByItself) {
  Listener one;
  Listener other;
  Events().RegisterEvent("chips", &one, &Listener::Add);
  Events().RegisterEvent("chips", &one, &Listener::Add);
  Events().RegisterEvent("chips", &other, &Listener::Add);
  // Registered twice, one hears 10 twice and reaches 20. Names are case-sensitive, so the 100
  // fired at "CHIPS" goes unheard.
  Events().FireEvent("chips", GameEventObject<int>{10});
  Events().FireEvent("CHIPS", GameEventObject<int>{100});
  EXPECT_EQ(one.heard, 20);

  // Only the third form of unregistering matters here: a method never registered and an unknown
  // name change nothing, while Add loses one of its two registrations. The next event therefore
  // adds 1, not 2.
  Events().UnregisterEvent("chips", &one, &Listener::Count);
  Events().UnregisterEvent("chips", &one, &Listener::Add);
  Events().UnregisterEvent("absent", &one, &Listener::Add);
  Events().FireEvent("chips", GameEventObject<int>{1});
  EXPECT_EQ(one.heard, 21);
  EXPECT_EQ(other.heard, 11);
}

TEST_F(GameEventsTest, AFiringOutlivesItsNameAndSkipsListenersThatDied) {
  Listener removed;
  auto killer = std::make_unique<Object>();
  auto victim = std::make_unique<Listener>();
  // Registered first, so it acts while the others still wait their turn. It destroys its own owner
  // and goes on using its captures, so the firing must keep the handler alive until it returns.
  // The dead victim is skipped, but the listener unregistered here is still called this once.
  Events().RegisterEvent("finish", killer.get(), [&] {
    killer.reset();
    victim.reset();
    Events().UnregisterEvent("finish", &removed, &Listener::Count);
  });
  Events().RegisterEvent("finish", victim.get(), &Listener::Count);
  Events().RegisterEvent("finish", &removed, &Listener::Count);
  Events().FireEvent("finish");
  Events().FireEvent("finish");
  EXPECT_EQ(removed.heard, 1);
}

TEST_F(GameEventsTest, ABusIsHeardOnlyByItsOwnScreen) {
  EventBus& bus = Build("<node><EventBus/></node>").Require<EventBus>();
  Listener onBus;
  Listener onHub;
  bus.RegisterEvent("game_action", &onBus, &Listener::Count);
  Events().RegisterEvent("game_action", &onHub, &Listener::Count);
  bus.FireEvent("game_action");
  // The copied bus does not take over the listeners of the original, so its event reaches neither
  // counter.
  Instantiate(bus, root()).FireEvent("game_action");
  EXPECT_EQ(onBus.heard, 1);
  EXPECT_EQ(onHub.heard, 0);
}

TEST_F(GameEventsTest, ARestartedGameHasAFreshHub) {
  Listener listener;
  Events().OnTipChanged.Add(&listener, &Listener::Count);
  Events().OnTipChanged.Raise();
  GameGlobal::Instance().isGaming = true;
  // Starting the engine again replaces the hub along with its handlers, so the second raise goes
  // unheard. The global state is back at its defaults too.
  StartEngine();
  Events().OnTipChanged.Raise();
  EXPECT_EQ(listener.heard, 1);
  EXPECT_FALSE(GameGlobal::Instance().isGaming);
  EXPECT_EQ(&GameGlobal::Instance().proxy(), &Find("_gameGlobal"));
}

}  // namespace
}  // namespace game
