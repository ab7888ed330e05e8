/*
 * Runs WriteCodePatch between two temporary folders, one with a built library and one as the
 * output root. One test opens the package it leaves there, down to the library's bytes, and the
 * other expects a throw and an untouched root.
 */
#include "release/code_patch.h"

#include <gmock/gmock.h>

#include "engine/io/digest.h"
#include "engine/io/file.h"
#include "engine/io/zip.h"
#include "support/temp_folder.h"

namespace release {
namespace {

namespace fs = std::filesystem;

class CodePatchTest : public testing::Test {
 protected:
  CodePatchTest() { built.Write("libgame.so", "library bytes"); }

  test::TempFolder built, root;
};

TEST_F(CodePatchTest, PacksEachLibraryInItsCpusArchiveBesideThePackagesDigest) {
  const std::string digest = WriteCodePatch(root.path(), "2.1.5", {{"x86_64", built / "libgame.so"}});
  const auto package = engine::ReadFile(root / "VersionPatch_2.1.5.zip");
  ASSERT_TRUE(package);
  EXPECT_EQ(digest, engine::Sha256Hex(*package));
  // The returned digest has no line end; the file holds the same text plus one newline.
  EXPECT_EQ(engine::ReadFile(root / "VersionPatch_2.1.5.sha256"), digest + "\n");
  const auto outer = engine::ZipReader::FromBytes(*package);
  ASSERT_TRUE(outer);
  const auto inner = engine::ZipReader::FromBytes(outer->Read("lib_x86_64_libgame.so.zip").value_or(""));
  ASSERT_TRUE(inner);
  EXPECT_EQ(inner->Read("libgame.so"), "library bytes");
}

TEST_F(CodePatchTest, RefusesAVersionThatIsNotDigitsAndDotsAndWritesNothing) {
  // "2..1" is made of digits and dots alone, so an empty part between dots must be refused too.
  for (const char* version : {"../2.1.5", "2.1.5/x", "2..1", "", "2.1a", "2.1.5 "}) {
    SCOPED_TRACE(version);
    EXPECT_THROW(WriteCodePatch(root.path(), version, {{"x86_64", built / "libgame.so"}}),
                 std::runtime_error);
    EXPECT_TRUE(fs::is_empty(root.path()));
  }
}

}  // namespace
}  // namespace release
