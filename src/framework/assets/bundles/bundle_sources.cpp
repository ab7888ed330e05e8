/*
 * Reads content by path out of bundles, either from those opened at construction or through the
 * loader.
 */
#include "framework/assets/bundles/bundle_sources.h"

#include "framework/assets/assets.h"
#include "framework/assets/utility.h"

namespace game {

BuiltInSource::BuiltInSource(const std::filesystem::path& contentFolder) {
  const std::filesystem::path folder = contentFolder / Utility::AssetBundles / Utility::GetPlatform();
  // The folder has to exist, or the iterator throws. Files that do not open as archives are passed
  // over.
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    if (std::optional<ZipReader> bundle = ZipReader::Open(file)) bundles_.push_back(std::move(*bundle));
  }
}

std::optional<std::string> BuiltInSource::Read(const std::string& path) {
  for (const ZipReader& bundle : bundles_) {
    // The first bundle that has the path wins, in the order the directory listed them.
    if (std::optional<std::string> bytes = bundle.Read(path)) return bytes;
  }
  return std::nullopt;
}

std::optional<std::string> LoaderSource::Read(const std::string& path) {
  const std::optional<std::string> name = Assets::GetAssetBundleName(path);
  // Read must answer now, so the bundle is loaded without waiting; one still being downloaded
  // yields nothing.
  const BundlePtr bundle = name ? Bundles::Load(*name) : nullptr;
  if (!bundle) return std::nullopt;
  bundle->Release();  // It stays open until the next sweep at least.
  return bundle->Read(path);
}

}  // namespace game
