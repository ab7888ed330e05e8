/*
 * Packs small zip archives in memory, hands them to the extractor as bytes and as a file on disk,
 * and checks what reached a temporary folder. The first test runs a table of archives through both
 * ways in and expects a refused one to leave no game file behind. The second extracts one archive
 * twice over an existing file, first keeping it and then replacing it.
 */
#include "app/update/zip_helper.h"

#include <gtest/gtest.h>

#include "engine/io/file.h"
#include "engine/io/zip.h"
#include "support/temp_folder.h"

namespace game {
namespace {

namespace fs = std::filesystem;

std::string Zip(const std::vector<std::pair<std::string, std::string>>& entries) {
  engine::ZipWriter writer;
  for (const auto& [name, bytes] : entries) writer.Add(name, bytes);
  return writer.Finish();
}

TEST(ZipHelper, ExtractsAnArchiveWholeOrNotAtAll) {
  test::TempFolder folder;
  const std::string good = Zip({{"lib/game.so", "code"}, {"notes/", ""}});
  struct Case {
    const char* what;
    std::string archive;
    const char* password;
    bool extracted;
  };
  // In both escaping archives the harmless entry comes first, so an extractor that checked names
  // only while writing would leave lib/game.so behind before it refused.
  const Case cases[] = {
      {"a good archive", good, "", true},
      {"a climbing entry", Zip({{"lib/game.so", "code"}, {"lib/../../escaped", "x"}}), "", false},
      {"an absolute entry", Zip({{"lib/game.so", "code"}, {(folder / "escaped").string(), "x"}}), "", false},
      {"a damaged archive", good.substr(0, good.size() / 2), "", false},
      {"a password", good, "secret", false},
  };
  for (const Case& c : cases) {
    const fs::path target = folder / "target";
    fs::remove_all(target);
    // The target is named without its slash, as callers do.
    EXPECT_EQ(ZipHelper::UnZipBytes(c.archive, target.string(), c.password, true), c.extracted) << c.what;
    EXPECT_EQ(fs::exists(target / "lib/game.so"), c.extracted) << c.what;
    // From target, lib/../../escaped steps out of lib and then out of target, which lands on the
    // same path that the absolute entry names.
    EXPECT_FALSE(fs::exists(folder / "escaped")) << c.what;

    const fs::path file = folder.Write("archive.zip", c.archive);
    fs::remove_all(target);
    EXPECT_EQ(ZipHelper::UnZip(file.string(), target.string() + "/", c.password, true), c.extracted)
        << c.what;
  }
  EXPECT_FALSE(ZipHelper::UnZip((folder / "missing.zip").string(), (folder / "target").string(), "", true));
}

TEST(ZipHelper, KeepsWhatIsThereUnlessToldToOverwrite) {
  test::TempFolder folder;
  folder.Write("game.so", "mine");
  const std::string archive = Zip({{"game.so", "theirs"}, {"new.so", "new"}});
  // The result is true although game.so was kept: an existing file is no failure, and new.so
  // beside it is still written.
  EXPECT_TRUE(ZipHelper::UnZipBytes(archive, folder.path().string(), "", false));
  EXPECT_EQ(engine::ReadFile(folder / "game.so"), "mine");
  EXPECT_EQ(engine::ReadFile(folder / "new.so"), "new");
  EXPECT_TRUE(ZipHelper::UnZipBytes(archive, folder.path().string(), "", true));
  EXPECT_EQ(engine::ReadFile(folder / "game.so"), "theirs");
}

}  // namespace
}  // namespace game
