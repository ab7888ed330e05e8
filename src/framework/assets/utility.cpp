/*
 * Builds the paths and URLs under which bundles are looked up, from settings kept in one shared
 * LoaderSettings. The accessors hand out references into it, so an assignment through one shows in
 * every path built afterwards; nothing is cached.
 */
#include "framework/assets/utility.h"

#include "engine/engine.h"
#include "framework/common.h"

namespace game {
namespace {

// The desktop program plays the Android build's content.
constexpr char kPlatform[] = "Android";

struct LoaderSettings {
  bool assetBundleMode = true;
  Utility::GetPlatformDelegate getPlatformDelegate;
  Utility::LoadDelegate loadDelegate;
  std::string dataPath;
  std::string downloadURL;
};

std::string Join(const std::string& base, const std::string& name) {
  // An empty base adds no slash, since "/name" would point at the root. Both "a" and "a/" with "b"
  // give "a/b".
  return base.empty() || base.ends_with('/') ? base + name : base + '/' + name;
}

// For base "data" and platform "Android" this is "data/AssetBundles/Android/"; callers append a
// file name directly, so the closing slash must stay.
std::string BundleFolderIn(const std::string& base) {
  return Join(Join(base, Utility::AssetBundles), Utility::GetPlatform()) + '/';
}

}  // namespace

bool& Utility::assetBundleMode() { return Singleton<LoaderSettings>().assetBundleMode; }

Utility::GetPlatformDelegate& Utility::getPlatformDelegate() {
  return Singleton<LoaderSettings>().getPlatformDelegate;
}

Utility::LoadDelegate& Utility::loadDelegate() { return Singleton<LoaderSettings>().loadDelegate; }

std::string& Utility::dataPath() { return Singleton<LoaderSettings>().dataPath; }

std::string& Utility::downloadURL() { return Singleton<LoaderSettings>().downloadURL; }

// An unset delegate has to be tested first, because calling an empty std::function throws.
std::string Utility::GetPlatform() { return getPlatformDelegate() ? getPlatformDelegate()() : kPlatform; }

std::string Utility::updatePath() { return BundleFolderIn(Engine::Instance().dataFolder()); }

std::string Utility::GetDownloadURL(const std::string& file) {
  return Join(Join(downloadURL(), GetPlatform()), file);
}

std::string Utility::GetWebUrlFromDataPath(const std::string& file) {
  return BundleFolderIn(dataPath()) + file;
}

std::string Utility::GetWebUrlFromStreamingAssets(const std::string& file) {
  const std::string updated = GetRelativePath4Update(file);
  // An updated copy hides the built-in one. The fallback is not checked for existence and gets
  // neither the AssetBundles nor the platform folder.
  return IsFile(updated) ? updated : Join(Engine::Instance().contentFolder(), file);
}

bool IsFile(const std::string& path) {
  // With an error code the query does not throw; a path that cannot be examined counts as no file.
  std::error_code ignored;
  return std::filesystem::is_regular_file(path, ignored);
}

}  // namespace game
