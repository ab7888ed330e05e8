#pragma once

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "home/home.h"
#include "playtest/driver.h"

namespace test {

inline bool HomeIsUp() {
  return game::Home::instance() && game::Home::instance()->node().activeInHierarchy() &&
         engine::Input::Instance().enabled;
}

// A player past the first level starts, and comes back from a level, on the home screen; its start button
// leads on to the level.
inline void StartFromHome(playtest::Driver& driver) {
  ASSERT_TRUE(driver.WaitFor(HomeIsUp, 30)) << "the home screen comes up";
  driver.Tap("开 始");
}

// The level's way home, and straight back to the level under way.
inline void HomeAndBack(playtest::Driver& driver) {
  driver.Tap("btnHome");
  StartFromHome(driver);
}

}  // namespace test
