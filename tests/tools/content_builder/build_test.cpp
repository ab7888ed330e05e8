/*
 * Checks the build as a whole: that the manifests lead to the built files, that a later run
 * rewrites and renders no more than it must, and that a failed run leaves the earlier output in
 * place. The constructor writes two pictures and two layouts; the tests call Run, change sources,
 * outputs or cache, and mostly call Run again. RunProgram is tested by itself at the end.
 */
#include <nlohmann/json.hpp>

#include "build_fixture.h"
#include "content_builder/core/content_error.h"
#include "content_builder/core/process.h"
#include "engine/io/digest.h"
#include "engine/io/zip.h"

namespace content {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

class ContentBuild : public BuildFixture {
 protected:
  ContentBuild() {
    WriteSheet("<picture name='a' size='4 4'/><picture name='b' size='5 5'/>");
    WriteSource("ui/Common/Tip.ui", "<node name='Tip'/>");
    WriteSource("ui/_Res/RedBag/Redbag.ui", "<node name='Redbag'/>");
  }

  fs::path BundleFile(const std::string& name) const { return folder_ / "out/AssetBundles/Android" / name; }
  std::string Unpack(const std::string& bundle, const std::string& entry) const {
    return engine::ZipReader::Open(BundleFile(bundle)).value().Read(entry).value();
  }
};

TEST_F(ContentBuild, TheManifestsLeadToEveryAsset) {
  Run();
  const auto manifest = nlohmann::json::parse(Unpack("manifest", "Assets/Manifest.json"));
  std::vector<std::string> listed;
  for (const auto& asset : manifest.at("assets")) {
    // An asset refers to its folder and bundle by index into the manifest's dirs and bundles
    // lists.
    const fs::path dir = manifest.at("dirs").at(asset.at("dir").get<int>()).get<std::string>();
    const std::string path = listed.emplace_back(dir / asset.at("name").get<std::string>());
    EXPECT_EQ(Unpack(manifest.at("bundles").at(asset.at("bundle").get<int>()), path),
              ReadFile(folder_ / "out" / path));
  }
  // A layout below ui/_Res lands directly in Assets/Res, while the one in ui/Common goes to
  // Assets/Res/UI. The order of the list is part of the check.
  EXPECT_THAT(listed, testing::ElementsAre("Assets/Res/RedBag/Redbag.ui", "Assets/Res/T/a.png",
                                           "Assets/Res/T/b.png", "Assets/Res/UI/Common/Tip.ui"));

  const auto platform = nlohmann::json::parse(Unpack("Android", "AssetBundleManifest.json"));
  std::string versions;
  for (const auto& bundle : platform.at("bundles")) {
    const std::string name = bundle.at("name");
    versions += name + ":" + engine::Sha256HexOfFile(BundleFile(name)).value() + "\n";
    for (const std::string needed : bundle.at("dependencies"))
      EXPECT_TRUE(exists(BundleFile(needed))) << needed;
  }
  // One line of name and digest for each bundle, in the order of the platform manifest. The digest
  // covers the bundle file's bytes.
  EXPECT_EQ(ReadFile(BundleFile("versions.txt")), versions);
  EXPECT_THAT(versions, HasSubstr("manifest:"));
}

TEST_F(ContentBuild, TouchesOnlyWhatChanged) {
  Run();
  EXPECT_EQ(Run().written, 0u);

  // Setting the files back an hour makes a rewrite show in the time stamp even if both runs fall
  // within one tick of the file clock.
  const auto longAgo = last_write_time(AssetFile("T/a.png")) - std::chrono::hours(1);
  for (const fs::path& file : FilesBelow(folder_ / "out")) last_write_time(file, longAgo);
  WriteSheet("<picture name='a' size='4 4'/><picture name='b' size='5 5' slice='1 1 1 1'/>");
  fs::remove(folder_ / "source/ui/_Res/RedBag/Redbag.ui");
  Run();
  EXPECT_EQ(last_write_time(AssetFile("T/a.png")), longAgo);
  // The removed layout must not cause this bundle to be packed again.
  EXPECT_EQ(last_write_time(BundleFile("ui")), longAgo);
  EXPECT_THAT(Asset("T/b.png"), HasSubstr("5 5 1 1 1 1"));
  EXPECT_FALSE(exists(AssetFile("RedBag")));
}

TEST_F(ContentBuild, RendersOnlyWhatTheCacheLacks) {
  Run();
  // The marked entries tell a cache hit from a fresh render. The renamed picture still hits, since
  // {2 * 2} expands to 4, so the cache key depends neither on the name nor on how the source
  // spells a value.
  for (const fs::path& entry : FilesBelow(folder_ / "cache")) ReplaceFile(entry, "cached");
  WriteSheet("<picture name='renamed' size='{2 * 2} 4'/><picture name='b' size='5 5'><rect/></picture>");
  Run();
  EXPECT_EQ(Asset("T/renamed.png"), "cached");
  EXPECT_THAT(Asset("T/b.png"), HasSubstr("PNG"));
}

TEST_F(ContentBuild, ABadLayoutLeavesTheLastBuildAlone) {
  Run();
  // An empty sheet would make the pictures obsolete, so finding a.png afterwards shows that the
  // layout's fault stopped the run before old output was cleared away.
  WriteSheet("");
  WriteSource("ui/Common/Tip.ui", "<node>\n<Image>\n</node>");
  EXPECT_THAT([&] { Run(); }, ThrowsMessage<ContentError>(HasSubstr("Tip.ui:3: malformed XML")));
  EXPECT_EQ(Asset("UI/Common/Tip.ui"), "<node name='Tip'/>");
  EXPECT_TRUE(exists(AssetFile("T/a.png")));
}

TEST(RunProgram, CarriesLargeStreamsAndReportsFailure) {
  // A megabyte is more than a pipe commonly buffers, so input has to be fed while output is read,
  // or the two programs would wait for each other.
  const std::string large(1 << 20, 'x');
  EXPECT_EQ(RunProgram({"cat"}, large), large);
  EXPECT_THAT([] { RunProgram({"cat", "/no such file"}); },
              ThrowsMessage<std::runtime_error>(HasSubstr("no such file")));
  EXPECT_THROW(RunProgram({"no-such-program"}), std::runtime_error);
}

}  // namespace
}  // namespace content
