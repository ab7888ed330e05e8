/*
 * Starts the app on a failing disk and expects an error that names the save file, then repairs the
 * disk and checks that the same setup starts.
 */
#include "app/app.h"

#include "support/engine_test.h"
#include "support/failing_storage.h"

namespace game {
namespace {

using AppTest = test::PlayTest;

TEST_F(AppTest, ADiskThatCannotHoldTheSaveStopsTheStartInsteadOfStallingIt) {
  test::FailingStorage disk;
  disk.FailAt(0, test::FailingStorage::Fault::Lasting);
  const AppSetup setup{{dataFolder.path()}, clock, disk, /*seed=*/1, /*headless=*/true};
  EXPECT_THAT([&] { App app(setup); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("prefsData.txt")));

  disk.Repair();
  const App app(setup);
  driver.Until("1.0");
}

}  // namespace
}  // namespace game
