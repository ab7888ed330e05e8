/*
 * Runs the game's asset loader in tests on a folder that joins the built bundles with one packed
 * from the fixtures. FixtureContent extends the built manifest with the fixtures, writes both new
 * bundles and links the remaining ones. StartLoader points the loader at that folder and waits
 * until it has initialised.
 */
#include "support/framework_test.h"

#include <nlohmann/json.hpp>

#include "engine/io/file.h"
#include "engine/io/zip.h"
#include "framework/assets/assets_manager.h"
#include "framework/assets/utility.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using game::Utility;

// The built bundles, and one more that holds the fixtures.
class FixtureContent {
 public:
  explicit FixtureContent(const fs::path& built) {
    const auto bytes =
        engine::ZipReader::Open(built / kBundles / "manifest")->Read(Utility::AssetsManifestAsset);
    manifest_ = nlohmann::json::parse(bytes.value());
    PackFixtures();
    PackManifest();
    for (const auto& file : fs::directory_iterator(built / kBundles)) {
      const fs::path link = folder_ / kBundles / file.path().filename();
      // The new manifest is already written, so the check keeps the built one from taking its
      // place.
      if (!fs::exists(link)) fs::create_symlink(file, link);
    }
  }

  fs::path path() const { return folder_.path(); }

 private:
  static constexpr char kBundles[] = "AssetBundles/Android";

  void PackFixtures() {
    engine::ZipWriter zip;
    for (const auto& file : fs::recursive_directory_iterator(FIXTURE_FOLDER "/Assets")) {
      if (!file.is_regular_file()) continue;
      const fs::path path = file.path().lexically_relative(FIXTURE_FOLDER);
      zip.Add(path, engine::ReadFile(file).value(), engine::ZipWriter::kStored);
      // Both sizes are taken before the matching push, so they are the indexes the new entries
      // will get: with 12 bundles, the fixtures become bundle 12.
      manifest_["assets"].push_back({{"bundle", manifest_["bundles"].size()},
                                     {"dir", manifest_["dirs"].size()},
                                     {"name", path.filename()}});
      manifest_["dirs"].push_back(path.parent_path());
    }
    manifest_["bundles"].push_back("fixtures");
    folder_.Write(fs::path(kBundles) / "fixtures", zip.Finish());
  }

  void PackManifest() {
    engine::ZipWriter zip;
    zip.Add(Utility::AssetsManifestAsset, manifest_.dump(), engine::ZipWriter::kStored);
    folder_.Write(fs::path(kBundles) / "manifest", zip.Finish());
  }

  TempFolder folder_;
  nlohmann::json manifest_;
};

}  // namespace

void FrameworkTest::StartEngine() {
  EngineTest::StartEngine();
  StartLoader();
}

void FrameworkTest::StartLoader() {
  // Built on the first call, which needs a running engine, then shared by later tests in the
  // process.
  static const FixtureContent content(engine().contentFolder());
  Utility::dataPath() = content.path();
  EXPECT_EQ(Await(game::AssetsManager::Initialize()), "");
}

}  // namespace test
