/*
 * Drives the loading bar by elapsed time and by raised progress events, and checks the preferences
 * file that a start leaves behind. The fixture's constructor has already started the game offline
 * when a test body begins, so neither test starts it first.
 */
#include "app/loading.h"

#include "engine/io/file.h"
#include "flows/start_up_fixture.h"
#include "framework/events/game_global.h"

namespace game {
namespace {

// A companion that never answers the permission request holds the start before anything reports.
class LoadingScreen : public test::StartUpTest {
 protected:
  LoadingScreen() { Start({.offline = true}, Silent()); }

  static float Bar() { return Find("proBar").scale.x; }
  static void Report(float progress, const std::string& msg) { Events().OnLoadingState.Raise(progress, msg); }
};

TEST_F(LoadingScreen, CreepsToNineTenthsAndThenFollowsReports) {
  Report(Loading::kMessageOnly, "检查更新");
  driver.Wait(2);
  EXPECT_FALSE(driver.Sees("检查更新")) << "the creeping bar wipes messages";
  EXPECT_NEAR(Bar(), 0.4, 0.05);
  driver.Wait(4);
  EXPECT_NEAR(Bar(), 0.903, 0.001);

  // 0.5 lies below the 0.903 already reached, so the message changes while the bar stays put.
  Report(0.5f, "正在登录");
  driver.Wait(1);
  Snap("loading");
  EXPECT_TRUE(driver.Sees("正在登录"));
  EXPECT_NEAR(Bar(), 0.903, 0.001) << "it never shrinks";

  Loading& loading = Find("Loading").Require<Loading>();
  loading.showsMessages = false;
  Report(1, "进入游戏");
  // No frame runs between the report and this check, so the tween has to begin inside the raise
  // itself.
  EXPECT_TRUE(loading.isTween());
  driver.Wait(0.2);
  EXPECT_FALSE(loading.isTween() || driver.Sees("进入游戏"));
  EXPECT_EQ(Bar(), 1);
  EXPECT_EQ(Find("pen").anchoredPosition, (Vec2{233, -262}));
}

TEST_F(LoadingScreen, AFirstStartWritesTheEmptyScrambledStore) {
  // A missing file reads as an empty string, which fails the checks below instead of throwing.
  const std::string store = ReadFile(dataFolder / "prefsData.txt").value_or("");
  EXPECT_EQ(store.size(), 59u);
  EXPECT_EQ(store.substr(0, 4), "\x10\x54\x0C\x04");
  Start({.offline = true}, Silent());
  EXPECT_TRUE(driver.Sees("2.1.0")) << "the installed content's version";
}

}  // namespace
}  // namespace game
