/*
 * Packs a small built tree with PackContent and checks what arrives and what makes it refuse. The
 * fixture writes its bundles under AssetBundles/Android of one temporary folder, the tests pack
 * into the other, and Served lists the files found there.
 */
#include "release/content_release.h"

#include <gmock/gmock.h>

#include "engine/io/file.h"
#include "support/temp_folder.h"

namespace release {
namespace {

namespace fs = std::filesystem;

class ContentReleaseTest : public testing::Test {
 protected:
  ContentReleaseTest() {
    // Mixed line ends and a line without a colon: the pack must still find ui and configs and pass
    // over the last line.
    Build("versions.txt", "ui:1\r\nconfigs:2\nno colon here\n");
    Build("ui", "ui bytes");
    Build("configs", "configs bytes");
    Build("Android", "platform bytes");
    Build("stale", "not listed");
  }

  void Build(const std::string& name, const std::string& bytes) {
    built.Write(fs::path("AssetBundles/Android") / name, bytes);
  }

  std::vector<std::string> Served() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(root.path()))
      if (entry.is_regular_file()) names.push_back(fs::relative(entry.path(), root.path()));
    // Directory iteration has no fixed order, while ElementsAre compares in order.
    std::ranges::sort(names);
    return names;
  }

  test::TempFolder built, root;
};

TEST_F(ContentReleaseTest, LaysOutTheListedBundlesUnderTheVersion) {
  // Two listed bundles, the Android file and the list itself make 4; stale is built but not
  // listed, so it stays out.
  EXPECT_EQ(PackContent(built.path(), root.path(), "2.1.5").size(), 4);
  EXPECT_THAT(Served(), testing::ElementsAre(
                            "2.1.5/AssetBundles/Android/Android", "2.1.5/AssetBundles/Android/configs",
                            "2.1.5/AssetBundles/Android/ui", "2.1.5/AssetBundles/Android/versions.txt"));
  const fs::path folder = ContentFolder(root.path(), "2.1.5");
  EXPECT_EQ(engine::ReadFile(folder / "ui"), "ui bytes");
  EXPECT_EQ(engine::ReadFile(folder / "Android"), "platform bytes");
  EXPECT_EQ(engine::ReadFile(folder / "versions.txt"), "ui:1\r\nconfigs:2\nno colon here\n");
}

TEST_F(ContentReleaseTest, RefusesWhatWouldLeaveTheFolderOrIsMissingAndWritesNothing) {
  struct Case {
    std::string version, list;
  };
  // "a/../../ui" goes into a, back out and then one level above the folder, so looking only at how
  // a name begins would miss it.
  const Case cases[] = {
      {"../2.1.5", "ui:1\n"}, {"2..1", "ui:1\n"},          {".2", "ui:1\n"},
      {"", "ui:1\n"},         {"2.1a", "ui:1\n"},          {"2.1.5", "../ui:1\n"},
      {"2.1.5", "/ui:1\n"},   {"2.1.5", "a/../../ui:1\n"}, {"2.1.5", "gone:1\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version + " " + c.list);
    // Replaces the fixture's list. The ui bundle exists, so the cases with a bad version can fail
    // only for that version.
    Build("versions.txt", c.list);
    EXPECT_THROW(PackContent(built.path(), root.path(), c.version), std::runtime_error);
    EXPECT_THAT(Served(), testing::IsEmpty());
  }
}

}  // namespace
}  // namespace release
