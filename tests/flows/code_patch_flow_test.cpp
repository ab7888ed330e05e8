/*
 * Drives an update from a locally packed release through the update dialogs: a patch library and
 * its content come down, the player answers, and the game starts again on the same data folder.
 * StartWithRelease builds the game and gathers the loading messages in said; the tests wait for a
 * question with Asks, answer it by taps, then compare the chosen library with the expected one.
 * The release has to be packed before the start that should find it, and said is cleared where a
 * second start is judged alone.
 */
#include <fmt/format.h>

#include "app/update/bootstrap.h"
#include "data/player_data.h"
#include "engine/io/digest.h"
#include "engine/io/file.h"
#include "engine/io/zip.h"
#include "flows/start_up_fixture.h"
#include "framework/dialogs/update_notice_panel.h"
#include "framework/events/game_global.h"
#include "framework/prefs/prefs_manager.h"
#include "launcher/bootstrap/bootstrap.h"
#include "support/release_maker.h"

namespace game::test {
namespace {

namespace fs = std::filesystem;

constexpr char kVersion[] = "2.1.5";
constexpr int kLevel = 12;
constexpr double kLongWait = 60;
constexpr char kReady[] = "更新成功，需要重启游戏才能体验最新游戏内容哦!";
constexpr char kPatchFailed[] = "版本更新失败，请检查网络环境，稍后再试哦!";
// The new content renames the update notice's button.
constexpr char kOldButton[] = "前往更新";
constexpr char kNewButton[] = "马上更新";

// The returned C string belongs to the caller, so it is copied into a std::string before it is
// freed.
std::string Chosen(const fs::path& folder) {
  char* chosen = chosen_library(folder.c_str());
  std::string path = chosen;
  free(chosen);
  return path;
}

// Builds the archive in memory, so the result of one call can be an entry of another, as an
// archive within a package is.
std::string Zip(const std::vector<std::pair<std::string, std::string>>& entries) {
  engine::ZipWriter writer;
  for (const auto& [name, bytes] : entries) writer.Add(name, bytes);
  return writer.Finish();
}

// The game on its online road, against its own server offering a release of version 2.1.5.
class CodePatchFlow : public StartUpTest {
 protected:
  CodePatchFlow() {
    release.PackContent(kVersion, "Assets/Res/UI/Common/UpdateNoticePanel.ui", kOldButton, kNewButton);
  }

  // A restart leaves level at 0, so a later SavedLevel of 12 can come from the save and not from
  // the setup.
  void StartWithRelease(int level = 0) {
    Build({.release = release.root()}, {}, level);
    Events().OnLoadingState.Add(&root(), [this](float, const std::string& message) {
      // Drops a message equal to the last one: progress reported as a, a, b, a is kept as a, b, a.
      if (!message.empty() && (said.empty() || said.back() != message)) said.push_back(message);
    });
    driver.Frames();
  }
  bool Asks(const std::string& question) {
    return driver.WaitFor([&] { return driver.Sees(question); }, kLongWait);
  }
  void Look(const std::string& name) {
    driver.Wait(0.7);
    Snap(name);
  }
  // The player's progress, as the save holds it.
  static int SavedLevel() { return PlayerData::Instance().level; }

  const fs::path version = dataFolder / "Version";
  ::test::ReleaseMaker release;
  std::vector<std::string> said;
};

TEST_F(CodePatchFlow, ThePatchAndItsContentComeDownAndTheRestartRunsThem) {
  release.PackCodePatch(kVersion, CODE_PATCH_LIBRARY);
  StartWithRelease(kLevel);
  ASSERT_TRUE(Asks(kReady));
  Look("update_ready");
  EXPECT_EQ(shown(), 0) << "the first screen waits for the player's answer";
  EXPECT_THAT(said, testing::IsSupersetOf({"检查更新", "开始更新", "解压资源", "更新完成"}));
  // Compares contents and not paths, since the chosen library is a copy inside the data folder.
  EXPECT_EQ(engine::ReadFile(Chosen(version)), engine::ReadFile(CODE_PATCH_LIBRARY));
  EXPECT_EQ(PrefsManager::GetString("assetVersion"), kVersion);

  driver.Tap("重 启");
  driver.Wait(0.5);
  EXPECT_TRUE(engine().quitRequested());
  EXPECT_TRUE(restart_requested());

  // Started again, as the launcher would: the new content, no second update, the same player.
  said.clear();
  StartWithRelease();
  ASSERT_TRUE(driver.WaitFor([] { return shown() > 0; }, kLongWait));
  EXPECT_THAT(said, testing::Not(testing::Contains("开始更新")));
  EXPECT_EQ(SavedLevel(), kLevel);
  UpdateNoticePanel::Show();
  driver.Wait(0.7);
  EXPECT_TRUE(driver.Sees(kNewButton));
  EXPECT_FALSE(driver.Sees(kOldButton));
}

TEST_F(CodePatchFlow, ContentThePlayerGaveUpOnIsOfferedAgain) {
  release.PackCodePatch(kVersion, CODE_PATCH_LIBRARY);
  // With the version's folder gone the content fails to download, while the patch still arrives,
  // as the later restart question shows.
  fs::remove_all(release.root() / kVersion);
  StartWithRelease(kLevel);
  ASSERT_TRUE(Asks("资源更新失败，请检查网络环境，稍后再试哦!"));
  Look("content_failed");
  driver.Tap("放 弃");
  ASSERT_TRUE(Asks(kReady));
  driver.Tap("稍 后");
  ASSERT_TRUE(driver.WaitFor([] { return shown() > 0; }, kLongWait));
  // Giving up must leave neither mark of finished content behind, or the next start would take it
  // for installed and skip it.
  EXPECT_FALSE(PrefsManager::GetBool(std::string(kVersion) + "asset"));
  EXPECT_NE(PrefsManager::GetString("assetVersion"), kVersion);

  said.clear();
  StartWithRelease();
  ASSERT_TRUE(Asks("资源更新失败，请检查网络环境，稍后再试哦!"));
  EXPECT_THAT(said, testing::Contains("开始更新"));
}

TEST_F(CodePatchFlow, APatchThatFailsKeepsTheWorkingPatchAndTheSave) {
  const std::string good = release.PackCodePatch(kVersion, CODE_PATCH_LIBRARY);
  StartWithRelease(kLevel);
  ASSERT_TRUE(Asks(kReady));
  driver.Tap("稍 后");
  ASSERT_TRUE(driver.WaitFor([] { return shown() > 0; }, kLongWait));
  const std::optional<std::string> working = engine::ReadFile(CODE_PATCH_LIBRARY);
  ASSERT_EQ(engine::ReadFile(Chosen(version)), working);

  // Its successor passes its digest, or does not, and fails on the way.
  constexpr char kNext[] = "2.1.6";
  const std::string abiArchive = fmt::format("lib_{}_libidiom-puzzle.so.zip", Bootstrap::get_arch_abi());
  // With sameDigest the published digest is that of the broken package itself, so the failure has
  // to come from a later stage; without it the digest of the good package is published and cannot
  // match.
  struct Case {
    const char* what;
    std::string package;
    bool sameDigest;
  };
  // The cut of 100 bytes takes away the end of the zip, where its directory is closed.
  const Case cases[] = {
      {"a wrong digest", good + "tampered", false},
      {"a climbing entry", Zip({{abiArchive, "x"}, {"../escaped", "x"}}), true},
      {"a damaged archive", good.substr(0, good.size() - 100), true},
      {"no archive for this CPU",
       Zip({{"lib_none_libidiom-puzzle.so.zip", Zip({{"libidiom-puzzle.so", "x"}})}}), true},
      {"no library in the archive", Zip({{abiArchive, Zip({{"readme.txt", "x"}})}}), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    release.PutPackage(kNext, c.package, engine::Sha256Hex(c.sameDigest ? c.package : good));
    StartWithRelease(kLevel);
    ASSERT_TRUE(Asks(kPatchFailed));
    // The loop variable is a reference into the array, so the subtraction gives the index, 0 to 4,
    // and each picture gets its own name.
    Look(fmt::format("update_failed_{}", &c - cases));
    driver.Tap("放 弃");
    ASSERT_TRUE(driver.WaitFor([] { return shown() > 0; }, kLongWait));
    EXPECT_EQ(engine::ReadFile(Chosen(version)), working);
    EXPECT_FALSE(fs::exists(dataFolder / "escaped"));
    EXPECT_FALSE(fs::exists(dataFolder / "Version.new"));

    // The second start shows that a failed version is not marked as done, and that the level comes
    // back from the save.
    StartWithRelease();
    ASSERT_TRUE(Asks(kPatchFailed)) << "the version is offered again";
    driver.Tap("放 弃");
    ASSERT_TRUE(driver.WaitFor([] { return shown() > 0; }, kLongWait));
    EXPECT_EQ(SavedLevel(), kLevel);
  }
}

}  // namespace
}  // namespace game::test
