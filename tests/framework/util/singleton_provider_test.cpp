/*
 * Lets four threads ask for the same singleton at once and checks that they share one object, made
 * once.
 */
#include "framework/util/singleton_provider.h"

#include <thread>

#include "support/engine_test.h"

namespace game {
namespace {

using SingletonProviderTest = test::EngineTest;

struct Tally {
  std::atomic<int> made = 0;
};

struct Slow {
  Slow() {
    ++SingletonProvider<Tally>::Singleton().made;
    // Keeps the constructor running long enough for the other threads to arrive while the object
    // is unfinished.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
};

TEST_F(SingletonProviderTest, MakesOneEvenWhenFirstReadsRace) {
  std::array<const Slow*, 4> seen{};
  {
    // The threads are joined at the end of this block, so seen is complete before it is read.
    std::vector<std::jthread> readers;
    readers.reserve(seen.size());
    for (const Slow*& mine : seen)
      readers.emplace_back([&mine] { mine = &SingletonProvider<Slow>::Singleton(); });
  }
  EXPECT_THAT(seen, testing::Each(&SingletonProvider<Slow>::Singleton()));
  EXPECT_EQ(SingletonProvider<Tally>::Singleton().made, 1);
}

}  // namespace
}  // namespace game
