/*
 * Runs the built programs through a shell in a scratch home and judges them by their exit code,
 * what they print and what they leave on disk. The tests share a fixture whose Run puts a fixed
 * environment in front of the commands and returns their output as one string. Files that a test
 * writes under home are what the commands then find in their working directory.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include "app/options.h"
#include "engine/io/file.h"
#include "engine/io/folder_lock.h"
#include "engine/render/bitmap.h"
#include "support/temp_folder.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Runs the built programs as a player or the build would, with no display and a scratch home.
class Programs : public testing::Test {
 protected:
  struct Outcome {
    int exitCode;
    std::string output;
  };

  // The commands run in a subshell so that the redirection covers them all, with stderr in the
  // same file as stdout. That file is overwritten by the next Run. The display variables are unset
  // first, so a command that should get past the video setup has to name a driver itself.
  Outcome Run(const std::string& commands) const {
    const int status = std::system(
        fmt::format("unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER XDG_DATA_HOME; cd '{0}'; "
                    "export HOME='{0}' PATH='{1}':$PATH SDL_AUDIODRIVER=dummy; ({2}) >output 2>&1",
                    home.path().string(), bin.string(), commands)
            .c_str());
    // WEXITSTATUS takes the exit code out of the wait status that std::system returns: a status of
    // 256 gives 1. An output file that can't be read counts as empty text.
    return {WEXITSTATUS(status), engine::ReadFile(home / "output").value_or("")};
  }

  const fs::path bin = BuiltInContentFolder().parent_path() / "bin";
  test::TempFolder home;
};

TEST_F(Programs, AGameThatCannotStartSaysWhyInOneLineAndTouchesNoSave) {
  for (const char* folder : {"data", "busy"}) home.Write(fs::path(folder) / "prefsData.txt", "my progress");
  // The program and its libraries without their content.
  fs::create_directories(home / "bare/bin");
  fs::create_directories(home / "bare/lib");
  fs::copy_file(bin / "idiom-puzzle", home / "bare/bin/idiom-puzzle");
  for (const char* library : {"libidiom-puzzle.so", "libbootstrap.so"})
    fs::copy_file(bin.parent_path() / "lib" / library, home / "bare/lib" / library);
  // Lives until the test ends, so the game started on this folder below finds it taken.
  const engine::FolderLock firstCopy(home / "busy");

  // A command, then text that its message must contain. The last row names a video driver, so that
  // the locked folder stops the game and not the lack of a display.
  const std::pair<const char*, const char*> cases[] = {
      {"idiom-puzzle --data-dir data --fullscreen", "--fullscreen"},
      {"idiom-puzzle --data-dir data/prefsData.txt/below", "prefsData.txt/below"},
      {"bare/bin/idiom-puzzle --data-dir data", "content is missing"},
      {"idiom-puzzle --data-dir data", "no display"},
      {"SDL_VIDEODRIVER=offscreen idiom-puzzle --data-dir busy", "busy"},
  };
  for (const auto& [command, reason] : cases) {
    const Outcome outcome = Run(command);
    EXPECT_NE(outcome.exitCode, 0) << command;
    // MatchesRegex has to match the whole output, so a second line, even one printed by a library,
    // fails the test.
    EXPECT_THAT(outcome.output,
                testing::AllOf(testing::MatchesRegex("idiom-puzzle: [^\n]+\n"), HasSubstr(reason)));
  }
  for (const char* folder : {"data", "busy"})
    EXPECT_EQ(engine::ReadFile(home / folder / "prefsData.txt"), "my progress");
}

TEST_F(Programs, TheGameKeepsItsDataInTheXdgFolderAndLeavesCleanlyWhenAsked) {
  EXPECT_THAT(Run("idiom-puzzle --version && idiom-puzzle --help").output,
              testing::AllOf(testing::StartsWith("idiom-puzzle 2.1.0\n"), HasSubstr("--data-dir DIR")));
  // XDG_DATA_HOME is unset by Run, so the save is expected under .local/share in home. The loop
  // waits for that file, but gives up once the game is gone. The result is that of wait, hence the
  // game's own: dying from the SIGTERM would give 143, while 0 means it handled the request.
  const Outcome outcome = Run(R"(
    SDL_VIDEODRIVER=offscreen idiom-puzzle & game=$!
    while kill -0 $game && ! [ -f .local/share/idiom-puzzle/prefsData.txt ]; do sleep 0.1; done
    sleep 1; kill $game && wait $game)");
  EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
}

TEST_F(Programs, PlaytestRunsAScriptOnTheRealGameAndFailsWithIt) {
  // The raw string leaves \n to the shell's printf, which turns it into line breaks, so playtest
  // reads three commands from its input.
  const Outcome played = Run(R"(printf 'until 1.0\ntexts\nscreenshot shot.png\n' | playtest --seed 7)");
  EXPECT_EQ(played.exitCode, 0) << played.output;
  EXPECT_THAT(played.output, HasSubstr(R"("node":"version")"));
  EXPECT_EQ(engine::Bitmap::Decode(engine::ReadFile(home / "shot.png").value()).value().height, 1136);
  EXPECT_FALSE(fs::exists(home / ".local/share/idiom-puzzle")) << "it must stay away from the player's save";

  const Outcome failed = Run("echo tap nothing | playtest");
  EXPECT_EQ(failed.exitCode, 1);
  EXPECT_THAT(failed.output, HasSubstr("line 1: tap nothing"));
}

TEST_F(Programs, TheContentCheckNamesTheSourceFileAndLine) {
  home.Write("built/Assets/Res/UI/Home/Good.ui", R"(<node><Label text="好"/></node>)");
  // Has to pass before the faulty files are added, so that the failure below can be put down to
  // them.
  EXPECT_EQ(Run("content-check project built").exitCode, 0);

  home.Write("built/Assets/Res/UI/Home/Bad.ui", "<node>\n<CommonTip/>\n</node>");
  home.Write("built/Assets/Res/RedBag/Bad.ui", "<node>\n\n<SizeButton sound='none'/>\n</node>");
  home.Write("project/src/words.cpp", "\n\n\n\"好\U0001F9E7\"");
  const Outcome outcome = Run("content-check project built");
  EXPECT_EQ(outcome.exitCode, 1);
  // Faults are reported by source path, not built path: Assets/Res/UI/Home/Bad.ui becomes
  // content/ui/Home/Bad.ui.
  EXPECT_THAT(outcome.output,
              HasSubstr("project/content/ui/Home/Bad.ui:2: the part \"groupAll\" is missing"));
  EXPECT_THAT(outcome.output,
              HasSubstr("project/content/ui/_Res/RedBag/Bad.ui:3: Assets/Res/Audios/none.mp3 is missing"));
  EXPECT_THAT(outcome.output, HasSubstr("project/src/words.cpp:4: the font lacks"));
}

TEST_F(Programs, IncludesMayOnlyPointDown) {
  const std::tuple<const char*, const char*, bool> cases[] = {{"home", "\"framework/common.h\"", true},
                                                              {"app", "\"sandbox/server.h\"", true},
                                                              {"engine", "<SDL.h>", true},
                                                              {"engine", "\"framework/common.h\"", false},
                                                              {"net", "\"home/home.h\"", false},
                                                              {"puzzle", "\"app/app.h\"", false},
                                                              {"ui_toolkit", "<SDL.h>", false},
                                                              {"data", "\"../home/home.h\"", false}};
  for (const auto& [folder, header, allowed] : cases) {
    const fs::path file =
        home.Write(fmt::format("src/{}/deep/file.cpp", folder), fmt::format("#include {}\n", header));
    // The dot makes the script check the scratch home rather than the project it is stored in.
    EXPECT_EQ(Run("'" PROJECT_FOLDER "/tools/check_includes.sh' .").exitCode == 0, allowed)
        << folder << " " << header;
    // Left in place, a refused file would make the rows after it fail as well.
    fs::remove(file);
  }
}

}  // namespace
}  // namespace game
