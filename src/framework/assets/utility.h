#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/resources/resource.h"

namespace game {

// Where bundles lie: built in, updated, and on the content server. Each place may be a folder or a URL.
class Utility {
 public:
  static constexpr char AssetBundles[] = "AssetBundles";
  static constexpr char AssetsManifestAsset[] = "Assets/Manifest.json";

  using GetPlatformDelegate = std::function<std::string()>;
  using LoadDelegate =
      std::function<std::shared_ptr<const engine::Resource>(const std::string&, std::type_index)>;

  // Off, the loader initialises without bundles and finds nothing.
  static bool& assetBundleMode();
  static GetPlatformDelegate& getPlatformDelegate();
  static LoadDelegate& loadDelegate();
  // Holds the built-in AssetBundles folder. Left empty, it becomes the engine's content folder.
  static std::string& dataPath();
  // The content server's base. Left empty, it becomes the manifest's.
  static std::string& downloadURL();

  // Names both the bundles' folder and the bundle that lists them.
  static std::string GetPlatform();
  // The folder of updated bundles, ending in a slash.
  static std::string updatePath();

  // These only join. A name that came from outside must have passed IsSafeRelativePath.
  static std::string GetRelativePath4Update(const std::string& file) { return updatePath() + file; }
  static std::string GetDownloadURL(const std::string& file);
  static std::string GetWebUrlFromDataPath(const std::string& file);
  static std::string GetWebUrlFromStreamingAssets(const std::string& file);
};

bool IsFile(const std::string& path);

}  // namespace game
