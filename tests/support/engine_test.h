#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "playtest/driver.h"
#include "support/temp_folder.h"

namespace test {

// Virtual time, a scratch data folder and a driver. The test fails if a task fails that it did not expect.
class PlayTest : public testing::Test {
 protected:
  PlayTest();
  ~PlayTest() override;

  static engine::Engine& engine() { return engine::Engine::Instance(); }
  static engine::Node& root() { return engine::Scene::Instance().root(); }
  // The shallowest node of that name in the scene; throws when there is none.
  static engine::Node& Find(const std::string& name);

  // Answers how many tasks or callbacks have failed since the last call, and excuses them.
  int TakeFailures();
  // Whether a line of the log so far contains the text.
  bool Logged(const std::string& text) const;
  // Writes NAME.png into the folder that the environment's SCREENSHOTS names, if it names one.
  void Snap(const std::string& name);

  TempFolder dataFolder;
  engine::VirtualClock clock;
  engine::DiskStorage storage;
  playtest::Driver driver{clock};

 private:
  // Workers log too.
  mutable std::mutex logMutex_;
  std::vector<std::string> log_;
  engine::LogCapture capture_;
  int failuresSeen_;
};

// A bare engine with the built content and the layouts of tests/fixtures/.
class EngineTest : public PlayTest {
 protected:
  EngineTest() { StartEngine(); }

  // Stops a running engine first, as a kill would; the data folder stays.
  void StartEngine();
  void StopEngine() { engine_.reset(); }

  // Puts a layout on the screen: one written in the test, or one named by its path below UI/.
  static engine::Node& Build(const std::string& xml, engine::Node& parent = root());
  static engine::Node& Show(const std::string& layout, engine::Node& parent = root());

 private:
  std::optional<engine::Engine> engine_;
};

}  // namespace test
