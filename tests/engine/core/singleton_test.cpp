/*
 * Gives this file a Shared type that differs from the Shared in another file's unnamed namespace,
 * and checks that each has its own singleton, which a lookup by type name would confuse.
 */
#include "engine/core/singleton.h"

#include <gtest/gtest.h>

namespace test {

std::string& OtherFilesShared();

namespace {

struct Shared {
  int number = 7;
};

TEST(Singleton, TwoTypesOfOneNameInTheirOwnFilesAreTwo) {
  engine::Singletons singletons;
  EXPECT_EQ(OtherFilesShared(), "other");
  EXPECT_EQ(engine::Singleton<Shared>().number, 7);
  engine::Singleton<Shared>().number = 8;
  EXPECT_EQ(OtherFilesShared(), "other");
  EXPECT_EQ(&engine::Singleton<Shared>(), &engine::Singleton<Shared>());
}

}  // namespace
}  // namespace test
