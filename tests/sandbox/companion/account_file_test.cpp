#include "sandbox/companion/account_file.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace sandbox {
namespace {

// The phone holds a record of a player only once the game has signed in with its account; files kept by
// earlier builds, which did not note it, stand for accounts signed in with.
TEST(CompanionAccountFile, HoldsARecordOnlyOfAnAccountThatWasSignedInWith) {
  const std::pair<const char*, bool> cases[] = {
      {R"({"uniqueId":"device-1","realName":true})", true},
      {R"({"uniqueId":"device-1","realName":false,"signedIn":true})", true},
      {R"({"uniqueId":"device-1","realName":true,"signedIn":false})", false},
      {R"({"uniqueId":"","signedIn":true})", false},
      {"not an account", false},
  };
  for (const auto& [file, record] : cases) {
    const test::TempFolder folder;
    folder.Write("companion_account.json", file);
    EXPECT_EQ(HoldsRecord(folder.path()), record) << file;
  }

  const test::TempFolder folder;
  EXPECT_FALSE(HoldsRecord(folder.path()));
  CompanionAccount account = LoadAccount(folder.path(), /*seed=*/7);
  EXPECT_FALSE(HoldsRecord(folder.path())) << "an account made offline";
  account.signedIn = true;
  SaveAccount(folder.path(), account);
  EXPECT_TRUE(HoldsRecord(folder.path()));
  EXPECT_EQ(LoadAccount(folder.path(), /*seed=*/8).uniqueId, account.uniqueId);
}

}  // namespace
}  // namespace sandbox
