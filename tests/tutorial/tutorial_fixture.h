#pragma once

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "support/window_test.h"
#include "tutorial/pointer/tutorial_pointer.h"
#include "tutorial/runner/tutorial_manager.h"
#include "tutorial/runner/tutorial_model.h"

namespace game::test {

// The interface's root with a few buttons on it, and the tutorial's three parts as the game has them.
class TutorialTest : public ::test::WindowTest {
 protected:
  TutorialTest() { manager().onTutorialSave.Add(&TutorialModel::onTutorialSave); }

  static TutorialManager& manager() { return TutorialManager::Instance(); }
  static TutorialPointer& pointer() { return TutorialPointer::Instance(); }

  // A button of that name at x, counting its taps.
  Node& AddButton(const std::string& name, float x) {
    Node& button = Build(
        fmt::format(R"(<node name="{}" pos="{} 0" size="100"><Image/><Button/></node>)", name, x), gameUI());
    button.Require<Button>().onClick.Add(&button, [this, name] { taps += name + " "; });
    return button;
  }
  void Tap(const Node& node) {
    driver.TapAt(node.worldBounds().center());
    driver.Frames();
  }

  // Shown and over everything but the raised control.
  static const Node* blocker() {
    const Node* found = gameUI().Find("ModalBlocker");
    return found && found->activeInHierarchy() ? found : nullptr;
  }
  static float blockerAlpha() { return blocker()->Require<Image>().color.a; }
  static const Node* HandOn(Node& node) {
    const Node* hand = node.Find("Hand");
    return hand && !hand->doomed() && hand->activeInHierarchy() ? hand : nullptr;
  }

  std::string taps;
};

}  // namespace game::test
