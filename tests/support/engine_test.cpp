/*
 * Fixtures that run each test on virtual time while recording log lines and counting failures. The
 * constructor starts the capture and notes the failure count; the destructor checks for new
 * failures and prints the log if the test failed. EngineTest adds an engine that reads from two
 * mounted folders.
 */
#include "support/engine_test.h"

#include <cstdlib>

#include "app/options.h"
#include "engine/core/failure.h"
#include "engine/layout/layout.h"
#include "engine/scene/field_types.h"
#include "support/analytics_ledger.h"

namespace test {

using namespace engine;

// The callback uses logMutex_ and log_, so both are declared before capture_: they are built
// before it and destroyed after it.
PlayTest::PlayTest()
    : capture_([this](LogLevel, std::string_view text) {
        const std::scoped_lock lock(logMutex_);
        log_.emplace_back(text);
      }),
      failuresSeen_(FailureCount()) {}

PlayTest::~PlayTest() {
  KeepAnalytics(dataFolder.path());
  // EngineTest's engine is already destroyed here, so failures raised while it stopped count too.
  EXPECT_EQ(TakeFailures(), 0) << "a task or a callback failed";
  if (!HasFailure()) return;
  const std::scoped_lock lock(logMutex_);
  for (const std::string& line : log_) fmt::print("log: {}\n", line);
}

Node& PlayTest::Find(const std::string& name) { return RequireDescendant(root(), name); }

// With 5 seen and 7 counted now, this answers 2 and remembers 7.
int PlayTest::TakeFailures() { return FailureCount() - std::exchange(failuresSeen_, FailureCount()); }

bool PlayTest::Logged(const std::string& text) const {
  const std::scoped_lock lock(logMutex_);
  return std::ranges::any_of(log_,
                             [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

void PlayTest::Snap(const std::string& name) {
  const char* folder = std::getenv("SCREENSHOTS");
  if (!folder) return;
  std::filesystem::create_directories(folder);
  driver.Screenshot(std::filesystem::path(folder) / (name + ".png"));
}

void EngineTest::StartEngine() {
  engine_.emplace(EngineSetup{clock, storage, dataFolder.path(), game::BuiltInContentFolder(), /*seed=*/1});
  engine_->resources().Mount(std::make_shared<FolderSource>(engine_->contentFolder()));
  engine_->resources().Mount(std::make_shared<FolderSource>(FIXTURE_FOLDER));
}

Node& EngineTest::Build(const std::string& xml, Node& parent) {
  return Layout("built.ui", xml).Instantiate(parent);
}

Node& EngineTest::Show(const std::string& layout, Node& parent) {
  return FieldType<LayoutPtr>::Parse("UI/" + layout, parent)->Instantiate(parent);
}

}  // namespace test
