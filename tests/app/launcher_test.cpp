#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include "app/options.h"
#include "data/game_version.h"
#include "engine/io/file.h"
#include "launcher/bootstrap/bootstrap.h"
#include "support/temp_folder.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

constexpr char kPatchSays[] = "code patch 2.1.5";

// The real program, headless, in a scratch home: started, left to save, then ended as a player would.
class Launcher : public testing::Test {
 protected:
  struct Outcome {
    int exitCode;
    std::string output;
  };

  Outcome Play() const {
    fs::remove(home / "data/prefsData.txt");
    const int status = std::system(
        fmt::format("cd '{0}'; export HOME='{0}' SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy; ("
                    "'{1}/idiom-puzzle' --data-dir data --offline & game=$!; "
                    "while kill -0 $game && ! [ -f data/prefsData.txt ]; do sleep 0.1; done; "
                    "sleep 1; kill $game && wait $game) >output 2>&1",
                    home.path().string(), bin.string())
            .c_str());
    return {WEXITSTATUS(status), engine::ReadFile(home / "output").value_or("")};
  }

  // A patch as the update leaves it: the library in the version folder, chosen by the code loader.
  void PreparePatch(bool choose = true) const {
    fs::create_directories(version);
    fs::copy_file(CODE_PATCH_LIBRARY, version / "libidiom-puzzle.so", fs::copy_options::overwrite_existing);
    if (!choose) return;
    char* error = use_data_dir(version.c_str(), "");
    EXPECT_STREQ(error, "");
    free(error);
  }

  const fs::path bin = BuiltInContentFolder().parent_path() / "bin";
  test::TempFolder home;
  const fs::path version = home / "data/Version";
};

TEST_F(Launcher, RunsTheChosenPatchAndTheInstalledGameWhenThereIsNoneOrItWasDamaged) {
  const Outcome installed = Play();
  EXPECT_EQ(installed.exitCode, 0) << installed.output;
  EXPECT_THAT(installed.output, Not(HasSubstr(kPatchSays)));

  PreparePatch();
  const Outcome patched = Play();
  EXPECT_EQ(patched.exitCode, 0) << patched.output;
  EXPECT_THAT(patched.output, HasSubstr(kPatchSays));

  // Cut short since, as by a full disk: the installed game plays, since loading it would crash.
  const std::string library = engine::ReadFile(version / "libidiom-puzzle.so").value();
  home.Write("data/Version/libidiom-puzzle.so", library.substr(0, library.size() / 3));
  const Outcome damaged = Play();
  EXPECT_EQ(damaged.exitCode, 0) << damaged.output;
  EXPECT_THAT(damaged.output, Not(HasSubstr(kPatchSays)));
}

TEST_F(Launcher, AFolderThatWasBeingFilledWhenTheProgramDiedIsNeverChosen) {
  PreparePatch(/*choose=*/false);
  const Outcome outcome = Play();
  EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
  EXPECT_THAT(outcome.output, Not(HasSubstr(kPatchSays)));
}

TEST_F(Launcher, AnInstalledGameNewerThanThePatchRunsInsteadOfIt) {
  struct Case {
    // The patch's version as the update wrote it, or none; and the installed game's when it was chosen.
    std::optional<std::string> patch;
    std::string installedThen;
    bool chosen;
  };
  const Case cases[] = {
      {"9.9.9", kGameVersion, true}, {kGameVersion, kGameVersion, true}, {"0.0.1", "0.0.1", false},
      {"9.9.9", "0.0.1", true},      {std::nullopt, kGameVersion, true}, {std::nullopt, "0.0.1", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.patch.value_or("none") + " over " + c.installedThen);
    fs::remove_all(version);
    if (c.patch) home.Write("data/Version/version.txt", *c.patch + "\n");
    PreparePatch();
    // As an older installed game would have recorded it.
    std::string choice = engine::ReadFile(version / "bootstrap.txt").value();
    const size_t third = choice.find('\n', choice.find('\n') + 1) + 1;
    choice.replace(third, choice.find('\n', third) - third, c.installedThen);
    home.Write("data/Version/bootstrap.txt", choice);
    char* chosen = chosen_library(version.c_str());
    EXPECT_EQ(std::string(chosen).empty(), !c.chosen);
    free(chosen);
  }
}

}  // namespace
}  // namespace game
