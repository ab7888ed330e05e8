/*
 * Provides the bundles, manifests and shorthand loads that the loader's tests build on. The map of
 * bundles is the single source: Ship zips each entry and derives both manifests from the same map,
 * then applies a test's JSON patches to them. Start ships into the built-in folder and initializes
 * the loader, so changes to the maps or patches must be made before it.
 */
#pragma once

#include <nlohmann/json.hpp>

#include <map>

#include "engine/io/digest.h"
#include "engine/io/zip.h"
#include "framework/assets/assets.h"
#include "framework/assets/assets_manager.h"
#include "framework/assets/utility.h"
#include "support/engine_test.h"

namespace game {

// A loader over a few small bundles, which a test may change before it ships them.
class LoaderTest : public test::EngineTest {
 protected:
  using Json = nlohmann::json;
  using Files = std::map<std::string, std::string>;

  static std::string Zip(const Files& files) {
    ZipWriter zip;
    for (const auto& [path, bytes] : files) zip.Add(path, bytes);
    return zip.Finish();
  }

  // Makes one row per file, with indices into the lists of bundles and folders. The current list
  // size is the index of the entry pushed next, so a bundle's name may only be added after its
  // files. Bundle "a" gives two rows with bundle 0 and folders 0 and 1. The map sorts its keys, so
  // "/bundles/0" in a patch is "a".
  Json AssetRows() const {
    Json manifest;
    for (const auto& [bundle, files] : bundles) {
      for (const std::filesystem::path path : std::views::keys(files)) {
        manifest["assets"].push_back({{"bundle", manifest["bundles"].size()},
                                      {"dir", manifest["dirs"].size()},
                                      {"name", path.filename()}});
        manifest["dirs"].push_back(path.parent_path());
      }
      manifest["bundles"].push_back(bundle);
    }
    return manifest.patch(assetsPatch);
  }

  // Looking up dependencies adds an empty list for a bundle that has none, which is why this
  // method cannot be const. The hash follows the zipped content, cut to 32 digits.
  Json BundleRows() {
    Json manifest;
    for (const auto& [bundle, files] : bundles) {
      manifest["bundles"].push_back({{"name", bundle},
                                     {"dependencies", dependencies[bundle]},
                                     {"variants", Json::array()},
                                     {"hash", Sha256Hex(Zip(files)).substr(0, 32)}});
    }
    return manifest.patch(bundlesPatch);
  }

  void Ship(const test::TempFolder& to) {
    // Files already in the folder under other names stay, such as variants a test wrote
    // beforehand.
    for (const auto& [bundle, files] : bundles) to.Write(kFolder + bundle, Zip(files));
    to.Write(kFolder + "manifest", Zip({{"Assets/Manifest.json", AssetRows().dump()}}));
    to.Write(kFolder + "Android", Zip({{"AssetBundleManifest.json", BundleRows().dump()}}));
  }

  template <class T>
  T Finish(const Task<T>& task) {
    // A task still pending at the limit of 5 fails the test here.
    EXPECT_TRUE(driver.WaitFor([&] { return !task.pending(); }, 5));
    return task.result();
  }

  // A new run of the game, up to the loader's report.
  std::string Start(const std::string& dataPath = "") {
    StartEngine();
    // The bundles go to the built-in folder even when the loader is pointed elsewhere, so a path
    // such as "/nowhere" finds none. An empty report means success.
    Ship(builtIn);
    Utility::dataPath() = dataPath.empty() ? builtIn.path().string() : dataPath;
    return Finish(AssetsManager::Initialize());
  }

  static std::string TextOf(const std::shared_ptr<const TextAsset>& asset) {
    // The word stands in for a null asset, so tests can compare texts without a check.
    return asset ? asset->text : "null";
  }
  static std::string Text(const std::string& path) { return TextOf(AssetsManager::Load<TextAsset>(path)); }
  std::string TextAsync(const std::string& path) {
    return TextOf(Finish(AssetsManager::LoadAsync<TextAsset>(path)));
  }

  const std::string kFolder = "AssetBundles/Android/";
  test::TempFolder builtIn;
  std::map<std::string, Files> bundles = {
      {"a", {{"A/x.txt", "a"}, {"A/deep/x.txt", "deep a"}}},
      {"b", {{"B/x.txt", "b"}}},
      {"c", {{"C/x.txt", "c"}}},
      {"d", {{"D/x.txt", "d"}}},
      {"e", {{"E/x.txt", "e"}}},
      {"parts", {{"Assets/Res/UI/Part.ui", R"(<node><node name="old"/></node>)"}}},
      {"ui",
       {{"Assets/Res/UI/Page.ui", R"(<node><include layout="Part"/></node>)"},
        {"Assets/Res/UI/Other.ui", "<node/>"},
        {"Assets/Res/UI/Broken.ui", "<node"}}},
  };
  // The page includes the layout "Part", which lies in another bundle.
  std::map<std::string, std::vector<std::string>> dependencies = {{"ui", {"parts"}}};
  // JSON patches for the two manifests.
  Json assetsPatch = Json::array();
  Json bundlesPatch = Json::array();
};

}  // namespace game
