/*
 * Checks that the local settings are stored as one JSON text under one key, survive a relaunch,
 * and fall back to defaults as a whole when that text can't be read.
 */
#include "data/local_setting.h"

#include <nlohmann/json.hpp>

#include "data/data_test.h"

namespace game {
namespace {

using LocalSettingTest = test::DataTest;

TEST_F(LocalSettingTest, EverySetterStoresTheWholeSettingAndTheIdTwice) {
  LocalSetting& setting = LocalSetting::Instance();
  setting.set_fakeID(1'234'567);
  setting.set_idleGuideDone(true);
  const Json stored = Json::parse(prefs().GetString("local_setting"));
  EXPECT_EQ(stored.at("fakeID"), 1'234'567);
  EXPECT_EQ(stored.at("_fakeID"), 1'234'567);
  EXPECT_EQ(stored.at("idleGuideDone"), true);
  // No setter touched this field, yet it is written with its default.
  EXPECT_EQ(stored.at("lastFestivalTime"), 0);
  Relaunch();
  EXPECT_EQ(LocalSetting::Instance().fakeID(), 1'234'567);
  EXPECT_TRUE(LocalSetting::Instance().idleGuideDone());
}

TEST_F(LocalSettingTest, AnUnreadableSettingStartsAfresh) {
  // The first text holds a good index of 3 before the faulty flag, and the index is dropped too,
  // so a setting is never half read.
  for (const char* stored : {R"({"chall_title_idx":3,"idleGuideDone":"yes"})", "[", "[1]"}) {
    prefs().SetString("local_setting", stored);
    Relaunch();
    EXPECT_EQ(LocalSetting::Instance().chall_title_idx(), 0) << stored;
    EXPECT_FALSE(LocalSetting::Instance().idleGuideDone()) << stored;
  }
  EXPECT_TRUE(Logged("The local settings cannot be read"));
}

}  // namespace
}  // namespace game
