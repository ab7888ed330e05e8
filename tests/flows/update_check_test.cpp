/*
 * Runs the loading screen's update check against a table of offered and installed versions, and
 * against downloads that fail. The fixture puts a version into the online configuration and
 * collects the loading state event's messages in said. A test starts CheckUpdate and, where a
 * fetch is due, waits for the failure dialog and taps one of its two buttons. Giving up ends the
 * task, a retry brings the dialog back.
 */
#include "app/loading.h"
#include "app/start_up.h"
#include "config/config_mgr.h"
#include "config/online_conf.h"
#include "data/init_mark.h"
#include "framework/events/game_global.h"
#include "framework/prefs/prefs_manager.h"
#include "support/game_test.h"

namespace game {
namespace {

constexpr char kPatchFailed[] = "版本更新失败，请检查网络环境，稍后再试哦!";

// The update check over the loading screen, against a server that offers a version but has no files.
class UpdateCheck : public test::GameTest {
 protected:
  UpdateCheck() {
    StartUpLinks::Instance().showHome = nullptr;
    StartUpLinks::Instance().showFirstLevel = nullptr;
    WaitForData();
    driver.Wait(3);
    Events().OnLoadingState.Add(&root(),
                                [this](float, const std::string& message) { said.push_back(message); });
  }

  static Loading& loading() { return Find("Loading").Require<Loading>(); }
  void Offer(std::optional<std::string> version) {
    auto& assets = ConfigMgr::Instance().GetOnlineConf().assets;
    assets.reset();
    if (version)
      assets = ConfAsset{.asset = *version, .root = "http://127.0.0.1:9/", .sha256 = std::string(64, 'a')};
  }
  // Waits for the failed download to put up its dialog. This has to come before a tap on either
  // button, since the buttons come with the dialog.
  bool Asked() {
    return driver.WaitFor([this] { return driver.Sees(kPatchFailed); }, 30);
  }

  std::vector<std::string> said;
};

TEST_F(UpdateCheck, OnlyANewerVersionOfDigitsAndDotsIsFetched) {
  struct Case {
    std::optional<std::string> offered;
    const char* installed;
    bool fetched;
  };
  // 2.1.10 is fetched over 2.2.0 and not the other way round, which fits the digits read without
  // their dots, 2110 against 220.
  const Case cases[] = {
      {std::nullopt, "", false}, {"2.1.0", "", false},      {"2.0.9", "", false}, {"2.1.x", "", false},
      {"", "", false},           {"2.1.10", "2.2.0", true}, {"2.1.1", "", true},  {"2.2.0", "2.1.10", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offered.value_or("none") + " over " + c.installed);
    Offer(c.offered);
    PrefsManager::SetString("assetVersion", c.installed);
    // Emptied for each row, so that the counts below hold the messages of one check.
    said.clear();
    const auto checked = loading().CheckUpdate();
    if (c.fetched) {
      ASSERT_TRUE(Asked());
      driver.Tap("放 弃");
    }
    ASSERT_TRUE(driver.WaitFor([&] { return !checked.pending(); }, 30));
    // A fetch that failed and was given up answers 0. An offer that was passed over, or none at
    // all, answers -1.
    EXPECT_EQ(checked.result(), c.fetched ? 0 : -1);
    EXPECT_EQ(std::ranges::count(said, "开始更新"), c.fetched ? 1 : 0);
    EXPECT_EQ(std::ranges::count(said, "检查更新"), c.offered ? 1 : 0) << "no record, no message";
  }
}

TEST_F(UpdateCheck, ARetryStartsTheWholeUpdateAgain) {
  Offer("2.1.5");
  const auto checked = loading().CheckUpdate();
  ASSERT_TRUE(Asked());
  driver.Wait(0.7);
  Snap("update_retry");
  // Drops the first attempt's messages, so the one start message counted below can only come from
  // the retry.
  said.clear();
  driver.Tap("重 试");
  ASSERT_TRUE(driver.WaitFor([this] { return std::ranges::count(said, "更新下载失败") > 0; }, 30));
  EXPECT_EQ(std::ranges::count(said, "开始更新"), 1);
  ASSERT_TRUE(Asked());
  driver.Tap("放 弃");
  ASSERT_TRUE(driver.WaitFor([&] { return !checked.pending(); }, 30));
  EXPECT_EQ(checked.result(), 0);
}

TEST_F(UpdateCheck, ContentOlderThanTheAppOrInAlreadyIsNotFetched) {
  // The flag named after a version plus "asset" marks that content as in already, which answers 1.
  // The older 2.0.9 answers -1 and leaves no flag behind.
  PrefsManager::SetBool("2.1.7asset", true);
  const std::pair<const char*, int> cases[] = {{"2.0.9", -1}, {"2.1.7", 1}};
  for (const auto& [version, answer] : cases) {
    const auto updated = loading().AssetUpdate("http://127.0.0.1:9/", version);
    ASSERT_TRUE(driver.WaitFor([&] { return !updated.pending(); }, 30));
    EXPECT_EQ(updated.result(), answer) << version;
  }
  EXPECT_FALSE(PrefsManager::HasKey("2.0.9asset"));
  EXPECT_EQ(PrefsManager::GetString("assetVersion"), "");
}

}  // namespace
}  // namespace game
