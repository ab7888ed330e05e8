#include "support/framework_test.h"

#include "framework/assets/assets_manager.h"

namespace test {

void FrameworkTest::StartEngine() {
  EngineTest::StartEngine();
  StartLoader();
}

void FrameworkTest::StartLoader() { EXPECT_EQ(Await(game::AssetsManager::Initialize()), ""); }

}  // namespace test
