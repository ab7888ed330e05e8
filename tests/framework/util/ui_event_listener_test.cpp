/*
 * Records the listener's signals as words in one string, so that a single comparison checks both
 * which were raised and in which order. The listener shares its node with a button, and both must
 * hear the same tap.
 */
#include "framework/util/ui_event_listener.h"

#include <utility>

#include "engine/ui/button.h"
#include "support/engine_test.h"

namespace game {
namespace {

class UIEventListenerTest : public test::EngineTest {
 protected:
  void Note(Signal<>& signal, std::string name) {
    signal.Add(&root(), [this, name = std::move(name)] { heard += name + " "; });
  }

  Node& node = Build(R"(<node size="100"><Image/><Button/></node>)");
  UIEventListener& listener = UIEventListener::Get(node);
  std::string heard;
};

TEST_F(UIEventListenerTest, HearsATapBesideTheButton) {
  Note(node.Require<Button>().onClick, "button");
  Note(listener.onEnter, "enter");
  Note(listener.onSelect, "select");
  Note(listener.onDown, "down");
  Note(listener.onUp, "up");
  Note(listener.onClick, "click");
  Note(listener.onExit, "exit");
  Note(listener.onDeSelect, "deselect");
  driver.TapAt({0, 0});
  // The exchange empties the record, so the next check sees just what the second tap adds.
  EXPECT_EQ(std::exchange(heard, ""), "enter select down up button click exit ");
  // The node reaches 50 from its centre, so a tap at 200 misses it and takes the selection away.
  driver.TapAt({200, 0});
  EXPECT_EQ(heard, "deselect ");
}

TEST_F(UIEventListenerTest, ReportsBeingDisabledAndBeingDestroyed) {
  Note(listener.onRemove, "remove");
  listener.SetEnabled(false);
  EXPECT_EQ(std::exchange(heard, ""), "remove ");
  // A disabled listener is still found, so no second one is added.
  EXPECT_EQ(&UIEventListener::Get(node), &listener);

  UIEventListener::Remove(node);
  driver.Frames();
  // Destroying raises the signal again although disabling already did: a handler must stand being
  // called twice.
  EXPECT_EQ(heard, "remove remove ");
  EXPECT_EQ(node.Get<UIEventListener>(), nullptr);
}

}  // namespace
}  // namespace game
