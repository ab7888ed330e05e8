#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/resource.h"

// Both manifests may come from a content server. Their constructors throw unless every index is in range and
// every name stays inside the folder that it is joined to.
namespace game {

struct AssetData {
  int bundle = 0;
  int dir = 0;
  std::string name;
};

// Says which bundle holds each asset.
struct AssetsManifest final : engine::Resource {
  explicit AssetsManifest(std::string_view json);

  std::string PathOf(const AssetData& asset) const { return dirs[asset.dir] + "/" + asset.name; }

  std::string downloadURL;
  // Most preferred first.
  std::vector<std::string> activeVariants;
  std::vector<std::string> bundles;
  std::vector<std::string> dirs;
  std::vector<AssetData> assets;
};

// Lists the bundles and what each of them needs.
class DependencyManifest {
 public:
  static constexpr char kPath[] = "AssetBundleManifest.json";

  struct Entry {
    // Indirect ones too.
    std::vector<std::string> dependencies;
    std::string hash;
  };

  explicit DependencyManifest(std::string_view json);

  // An empty entry for a bundle that is not listed.
  Entry EntryOf(const std::string& bundle) const;
  // The bundle that stands in for this one, such as "ui.hd" for "ui"; without variants, the bundle itself.
  std::string RemapVariantName(const std::string& bundle,
                               const std::vector<std::string>& activeVariants) const;

 private:
  std::map<std::string, Entry> entries_;
  std::vector<std::string> variants_;
};

}  // namespace game
