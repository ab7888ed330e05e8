/*
 * Serves patch packages from a loopback server, runs VersionUpdator on them and checks which
 * library the code loader would pick afterwards. Prepare announces a package in the online config
 * and sees the update through, then Chosen asks the loader what is selected in the version folder.
 * A failed update is judged by its result of 0, its last message and the earlier patch still being
 * the chosen one.
 */
#include "app/update/version_updator.h"

#include <mutex>

#include "app/update/bootstrap.h"
#include "config/config_mgr.h"
#include "config/online_conf.h"
#include "engine/io/digest.h"
#include "engine/io/file.h"
#include "engine/io/zip.h"
#include "framework/events/game_global.h"
#include "launcher/bootstrap/bootstrap.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

// Two literals, because a hex escape takes in every hex digit that follows: in one piece, the E of
// ELF would be read as part of the number. The four bytes together are the magic number that opens
// an ELF file.
constexpr char kLibrary[] =
    "\x7f"
    "ELF the patched game";

std::string Zip(const std::vector<std::pair<std::string, std::string>>& entries) {
  engine::ZipWriter writer;
  for (const auto& [name, bytes] : entries) writer.Add(name, bytes);
  return writer.Finish();
}

// For an ABI of x86_64 and a library called libidiom-puzzle.so this gives
// lib_x86_64_libidiom-puzzle.so.zip.
std::string CodeArchiveName() {
  return "lib_" + Bootstrap::get_arch_abi() + "_" + Bootstrap::LibraryFileName() + ".zip";
}

// A zip within a zip: the outer one holds the archive named for this machine's ABI, and that one
// holds the library.
std::string Package(const std::string& library = kLibrary) {
  return Zip({{CodeArchiveName(), Zip({{Bootstrap::LibraryFileName(), library}})}});
}

// The loader hands over C memory that the caller must free, so the text is copied first. The path
// is empty when no library is chosen.
std::string Chosen(const fs::path& folder) {
  char* chosen = chosen_library(folder.c_str());
  std::string path = chosen;
  free(chosen);
  return path;
}

// A patch server on loopback, and the version folder as the code loader sees it.
class VersionUpdatorTest : public test::EngineTest {
 protected:
  VersionUpdatorTest() {
    // Keeps one entry for a run of equal messages, however many progress steps report it: A, A, B
    // is stored as A, B.
    Events().OnLoadingState.Add(&root(), [this](float, const std::string& message) {
      if (messages.empty() || messages.back() != message) messages.push_back(message);
    });
  }

  // Serves `package` as version 2.1.5, announced with `digest`.
  int Prepare(std::string package, const std::optional<std::string>& digest = std::nullopt) {
    {
      // The server answers on another thread, so the package is swapped under the lock that the
      // handler takes too.
      const std::scoped_lock lock(mutex);
      served = std::move(package);
    }
    ConfAsset& assets = ConfigMgr::Instance().GetOnlineConf().assets.emplace();
    assets.asset = "2.1.5";
    assets.root = server.Url("/release");
    // Without a digest the right one is computed. An empty string still counts as given and is
    // announced as it is, which the "no digest" case relies on.
    assets.sha256 = digest.value_or(engine::Sha256Hex(served));
    // Emptied before the update starts, so that the last message belongs to this update and not to
    // an earlier one.
    messages.clear();
    const auto task = VersionUpdator::Instance().CheckUpdate(assets.root, "2.1.5");
    EXPECT_TRUE(driver.WaitFor([&] { return !task.pending(); }));
    return task.result();
  }

  // A patch that works, from an earlier update.
  void PrepareWorkingPatch() {
    // These bytes differ from kLibrary, so a failed update that replaced the patch would show in
    // the comparison.
    ASSERT_EQ(Prepare(Package("\x7f"
                              "ELF the working patch")),
              1);
    ASSERT_EQ(engine::ReadFile(Chosen(version)),
              "\x7f"
              "ELF the working patch");
  }

  const fs::path version = dataFolder / "Version";
  std::vector<std::string> messages;
  std::mutex mutex;
  std::string served;
  // Declared last, so it is destroyed first, while the mutex and the package that its handler uses
  // still exist.
  test::LoopbackServer server{[this](httplib::Server& http) {
    http.Get("/release/VersionPatch_2.1.5.zip", [this](const httplib::Request&, httplib::Response& reply) {
      const std::scoped_lock lock(mutex);
      reply.set_content(served, "application/zip");
    });
  }};
};

TEST_F(VersionUpdatorTest, APatchThatPassesItsDigestIsChosenForTheNextStart) {
  dataFolder.Write("CodeCache/stale.bin", "old code");
  // The digest must match in capitals too. The cast to unsigned char is needed because toupper is
  // undefined for negative values other than EOF.
  std::string upper = engine::Sha256Hex(Package());
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  EXPECT_EQ(Prepare(Package(), upper), 1);
  EXPECT_EQ(engine::ReadFile(Chosen(version)), kLibrary);
  EXPECT_FALSE(fs::exists(dataFolder / "CodeCache"));
  EXPECT_THAT(messages, ElementsAre("开始更新", "版本更新中...", "解压资源", "更新完成"));

  // Nothing cached is nothing stale.
  EXPECT_EQ(Prepare(Package()), 1);
}

TEST_F(VersionUpdatorTest, AFailedPatchSaysWhyAndKeepsTheWorkingPatch) {
  struct Case {
    const char* what;
    std::string package;
    std::optional<std::string> digest;
    const char* message;
  };
  const std::string good = Package();
  // From the third row on, the digest is the right one, so these get past that check and fail at
  // unpacking or at choosing the library. The climbing entry comes with a proper library, so its
  // name alone has to sink the package.
  const Case cases[] = {
      {"a wrong digest", good, std::string(64, 'a'), "更新下载失败"},
      {"no digest", good, "", "更新下载失败"},
      {"a damaged archive", good.substr(0, good.size() - 20), std::nullopt, "资源解压错误"},
      {"a climbing entry",
       Zip({{CodeArchiveName(), Zip({{"libidiom-puzzle.so", kLibrary}})}, {"../escaped", "x"}}), std::nullopt,
       "资源解压错误"},
      {"an absolute entry", Zip({{CodeArchiveName(), Zip({{(dataFolder / "escaped").string(), "x"}})}}),
       std::nullopt, "资源解压错误"},
      {"no library for this machine", Zip({{"lib_mips_libidiom-puzzle.so.zip", Zip({{"x", "y"}})}}),
       std::nullopt, "资源解压错误"},
      {"no library in the archive", Package("not a library"), std::nullopt, "boot失败"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Installed again for every row, so each failure has a working patch to preserve.
    PrepareWorkingPatch();
    EXPECT_EQ(Prepare(c.package, c.digest), 0);
    EXPECT_EQ(messages.back(), c.message);
    EXPECT_EQ(engine::ReadFile(Chosen(version)),
              "\x7f"
              "ELF the working patch");
    // The absolute entry names this very path, and ../escaped would reach it from a folder lying
    // directly in the data folder.
    EXPECT_FALSE(fs::exists(dataFolder / "escaped"));
    EXPECT_FALSE(fs::exists(dataFolder / "Version.new")) << "the failed successor is cleared away";
  }
}

TEST_F(VersionUpdatorTest, AMissingPackageKeepsTheWorkingPatch) {
  PrepareWorkingPatch();
  // The server has a handler for the one package path only, so a request below /nowhere is
  // answered with an error.
  ConfigMgr::Instance().GetOnlineConf().assets->root = server.Url("/nowhere");
  const auto task = VersionUpdator::Instance().CheckUpdate(server.Url("/nowhere"), "2.1.5");
  ASSERT_TRUE(driver.WaitFor([&] { return !task.pending(); }));
  EXPECT_EQ(task.result(), 0);
  EXPECT_EQ(messages.back(), "更新下载失败");
  EXPECT_EQ(engine::ReadFile(Chosen(version)),
            "\x7f"
            "ELF the working patch");
}

TEST_F(VersionUpdatorTest, DeletingAFolderLeavesWhatItsLinksPointTo) {
  const fs::path outside = dataFolder.Write("outside/keep.txt", "mine");
  dataFolder.Write("doomed/inner/file.txt", "x");
  // One link leads to a folder and sits two levels down, the other leads to a file and sits at the
  // top. Following either while deleting could take keep.txt with it.
  fs::create_directory_symlink(outside.parent_path(), dataFolder / "doomed/inner/link");
  fs::create_symlink(outside, dataFolder / "doomed/file_link");
  VersionUpdator::DeleteDirectory(dataFolder / "doomed");
  EXPECT_FALSE(fs::exists(dataFolder / "doomed"));
  EXPECT_EQ(engine::ReadFile(outside), "mine");
}

}  // namespace
}  // namespace game
