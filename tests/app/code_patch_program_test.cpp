#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include "app/options.h"
#include "engine/io/file.h"
#include "support/release_maker.h"
#include "support/temp_folder.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

constexpr char kVersion[] = "2.1.5";
constexpr char kPatchSays[] = "code patch 2.1.5";

// The real program against its own server, which offers a release with a code patch and changed content.
class CodePatchProgram : public testing::Test {
 protected:
  CodePatchProgram() {
    release.PackContent(kVersion, "Assets/Res/UI/Common/UpdateNoticePanel.ui", "前往更新", "马上更新");
    release.PackCodePatch(kVersion, CODE_PATCH_LIBRARY);
  }

  // Starts the program, waits until `until` holds of the data folder or the program ends, then ends it
  // with `signal`. Answers what it printed. A pace sends the release at that many bytes a second.
  std::string Play(const std::string& until, const char* signal = "TERM", const std::string& environment = "",
                   uint64_t pace = 0) const {
    const int status = std::system(
        fmt::format(
            "cd '{0}'; export HOME='{0}' SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy {4}; ("
            "'{1}/idiom-puzzle' --data-dir data --release '{2}' {6} & game=$!; n=0; "
            "while kill -0 $game 2>/dev/null && ! ({3}) && [ $n -lt 1200 ]; do sleep 0.05; n=$((n+1)); done; "
            "kill -{5} $game; wait $game) >output 2>&1",
            home.path().string(), bin.string(), release.root().string(), until, environment, signal,
            pace ? fmt::format("--release-pace {}", pace) : "")
            .c_str());
    EXPECT_TRUE(WIFEXITED(status));
    return engine::ReadFile(home / "output").value_or("");
  }
  // Runs the headless player on the data folder with `commands`, answering what it printed.
  std::string Playtest(const std::string& commands, const std::string& options = "--offline") const {
    const int status = std::system(fmt::format("cd '{0}'; export HOME='{0}'; printf '{2}' | '{1}/playtest' "
                                               "--data-dir data {3} >texts 2>&1",
                                               home.path().string(), bin.string(), commands, options)
                                       .c_str());
    EXPECT_EQ(WEXITSTATUS(status), 0);
    return engine::ReadFile(home / "texts").value_or("");
  }
  // The level that the home screen of a fresh start shows.
  std::string HomeShows() const { return Playtest("wait 6\\ntexts\\n"); }
  // What a fresh start of the game shows of the update notice's layout.
  std::string NoticeTexts() const {
    const int status = std::system(
        fmt::format(
            "cd '{0}'; export HOME='{0}'; printf 'wait 3\\nshow UI/Common/UpdateNoticePanel\\ntexts\\n' | "
            "'{1}/playtest' --data-dir data --offline >texts 2>&1",
            home.path().string(), bin.string())
            .c_str());
    EXPECT_EQ(WEXITSTATUS(status), 0);
    return engine::ReadFile(home / "texts").value_or("");
  }

  const fs::path bin = BuiltInContentFolder().parent_path() / "bin";
  test::TempFolder home;
  test::ReleaseMaker release;
  const std::string prepared =
      "[ -f data/Version/bootstrap.txt ] && grep -q changed data/AssetBundles/Android/versions.txt";
};

TEST_F(CodePatchProgram, DownloadsThePatchAndTheContentThenRunsThemAfterTheRestart) {
  const std::string first = Play(prepared);
  EXPECT_THAT(first, Not(HasSubstr(kPatchSays)));
  ASSERT_TRUE(fs::exists(home / "data/Version/bootstrap.txt")) << first;

  // The patch asks for one restart of the program, as the player's confirm does.
  const std::string second =
      Play("[ -f data/prefsData.txt ] && sleep 3", "TERM", "CODE_PATCH_RESTART_ONCE=restarted");
  EXPECT_THAT(second, HasSubstr(fmt::format("{}\nidiom-puzzle: {}", kPatchSays, kPatchSays)))
      << "started twice";
  EXPECT_THAT(NoticeTexts(), testing::AllOf(HasSubstr("马上更新"), Not(HasSubstr("前往更新"))));
}

TEST_F(CodePatchProgram, KillsWhileThePatchAndABundleArriveKeepTheProgressAndTheUpdateGoesOn) {
  Playtest("wait 6\\n", "--offline --level 12");
  ASSERT_THAT(HomeShows(), HasSubstr("第12关"));
  const uintmax_t full = fs::file_size(release.root() / kVersion / "AssetBundles/Android/ui");
  const fs::path staged = home / "data/AssetBundles/Android.staged/ui";

  // Slow enough that the kill meets each transfer under way.
  Play("grep -q 'Downloading the code patch' output && sleep 0.2", "KILL", "", 20'000);
  EXPECT_FALSE(fs::exists(home / "data/Version/bootstrap.txt")) << "killed before the patch had come";
  Play(fmt::format("s=$(stat -c%s '{}' 2>/dev/null || echo 0); [ $s -gt 0 ] && [ $s -lt {} ]",
                   staged.string(), full),
       "KILL", "", 200'000);
  ASSERT_TRUE(fs::exists(staged));
  EXPECT_GT(fs::file_size(staged), 0);
  EXPECT_LT(fs::file_size(staged), full);
  for (const auto& entry : fs::directory_iterator(home / "data"))
    EXPECT_THAT(entry.path().filename().string(), Not(HasSubstr("unreadable"))) << "a save was set aside";
  EXPECT_THAT(HomeShows(), HasSubstr("第12关"));

  const std::string again = Play(prepared);
  EXPECT_TRUE(fs::exists(home / "data/Version/bootstrap.txt")) << again;
  EXPECT_THAT(Play("[ -f data/prefsData.txt ] && sleep 2"), HasSubstr(kPatchSays));
  EXPECT_THAT(HomeShows(), HasSubstr("第12关"));
}

}  // namespace
}  // namespace game
