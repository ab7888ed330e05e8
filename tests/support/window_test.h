#pragma once

#include "framework/windows/ui_root.h"
#include "support/framework_test.h"

namespace test {

// The framework with the interface's root up, so that windows can open.
class WindowTest : public FrameworkTest {
 protected:
  WindowTest() { Show("UIRoot"); }

  static engine::Node& gameUI() { return *game::UIRoot::instance()->gameUI; }
  static bool touchOn() { return engine().input().enabled; }
};

}  // namespace test
