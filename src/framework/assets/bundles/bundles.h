#pragma once

#include <functional>

#include "framework/assets/bundles/bundle.h"

namespace game {

class DependencyManifest;

// Keeps one counted handle for each bundle in use, and opens what a bundle depends on along with it.
class Bundles {
 public:
  using OnSuccess = std::function<void()>;
  using OnError = std::function<void(const std::string&)>;
  // Answers the folder to take a bundle from, if it is not the built-in one.
  using OverrideDataPathDelegate = std::function<std::optional<std::string>(const std::string& bundleName)>;

  // Reads the dependency manifest from the platform's bundle. `path` is the built-in folder, with its slash.
  static void Initialize(std::string path, const std::string& platform, const OnSuccess& onSuccess,
                         const OnError& onError);

  // Both retain the bundle. They answer null for an empty name, and before the dependency manifest is read.
  static BundlePtr Load(const std::string& name);
  static BundlePtr LoadAsync(const std::string& name);
  static void Unload(Bundle& bundle);
  static void Unload(const std::string& location);
  static void Clear();
  // Once a frame: starts waiting bundles and closes unused ones.
  static void Update();

  static std::optional<std::vector<std::string>> GetAllDependencies(const std::string& name);
  static std::string GetDataPath(const std::string& name);
  static void Log(const std::string& text);

  // How many bundles may be opening in the background; at 0 or less, any number.
  static int& MAX_LOAD_SIZE_PERFREME();
  static std::vector<std::string>& activeVariants();
  // Asked in order; the first answer wins.
  static std::vector<OverrideDataPathDelegate>& OverrideBaseDownloadingUrl();
  static const std::string& dataPath();
  static const DependencyManifest* manifest();
};

}  // namespace game
