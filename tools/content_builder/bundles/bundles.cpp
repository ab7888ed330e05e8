/*
 * Spreads the assets over zip bundles by path and describes them in two manifests. PackBundles
 * makes a bundle for each rule, then one whose manifest tells which bundle holds which asset, and
 * last a file named after the platform that lists the bundles before it. That file must come last,
 * as it is built from what the `add` calls gathered. Packing and manifest both ask BundleNumberOf,
 * so they agree.
 */
#include "content_builder/bundles/bundles.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "content_builder/core/text.h"
#include "engine/io/digest.h"
#include "engine/io/zip.h"

namespace content {
namespace {

using Json = nlohmann::ordered_json;
using engine::ZipWriter;

constexpr char kPlatform[] = "Android";
constexpr char kManifestBundle[] = "manifest";
constexpr size_t kHashDigits = 32;

// The place in kRules is also the bundle's number in the manifest. "Assets/Res/" is a prefix of
// the other paths too, so its rule has to stay last.
struct BundleRule {
  const char* name;
  std::string_view prefix;
  std::string_view dependencies;  // Indirect ones too.
};

// An asset goes into the first bundle whose prefix its path has. Every bundle is written, even if empty.
constexpr BundleRule kRules[] = {
    {"audios", "Assets/Res/Audios/", ""},     {"configs", "Assets/Res/Configs/", ""},
    {"textures", "Assets/Res/Textures/", ""}, {"ui", "Assets/Res/UI/", "figures textures"},
    {"figures", "Assets/Res/", "textures"},
};

// A path under "Assets/Res/UI/" gives 3. One that fits no rule would give the number of rules,
// which no bundle has; Context::Write puts its assets under "Assets/Res/", where the last rule
// catches the rest.
size_t BundleNumberOf(const std::string& path) {
  return std::ranges::find_if(kRules, [&](const BundleRule& rule) { return path.starts_with(rule.prefix); }) -
         kRules;
}

std::string PackOne(const std::string& name, const Json& json) {
  ZipWriter zip;
  zip.Add(name, json.dump(), ZipWriter::kStored);
  return zip.Finish();
}

// Stored, since nearly all of it is compressed already.
std::string PackAssets(const Files& assets, size_t bundle) {
  ZipWriter zip;
  // The map is sorted by path, so the order in the zip does not depend on which thread wrote
  // first.
  for (const auto& [path, bytes] : assets) {
    if (BundleNumberOf(path) == bundle) zip.Add(path, bytes, ZipWriter::kStored);
  }
  return zip.Finish();
}

Json AssetsManifest(const Files& assets) {
  std::vector<std::string> bundles, dirs;
  for (const BundleRule& rule : kRules) bundles.emplace_back(rule.name);
  Json rows = Json::array();
  for (const auto& [path, bytes] : assets) {
    // "Assets/Res/UI/main.json" is split into "Assets/Res/UI" and "main.json"; the slash is in
    // neither.
    const std::string dir = path.substr(0, path.rfind('/'));
    // For a folder not seen yet this is the size of `dirs`, which is just the index it gets on the
    // next line.
    const size_t number = std::ranges::find(dirs, dir) - dirs.begin();
    if (number == dirs.size()) dirs.push_back(dir);
    rows.push_back(
        {{"bundle", BundleNumberOf(path)}, {"dir", number}, {"name", path.substr(dir.size() + 1)}});
  }
  return {{"downloadURL", ""},
          {"activeVariants", Json::array()},
          {"bundles", bundles},
          {"dirs", dirs},
          {"assets", rows}};
}

}  // namespace

Files PackBundles(const Files& assets) {
  const std::string folder = fmt::format("AssetBundles/{}/", kPlatform);
  Files files;
  Json listed;
  const auto add = [&](const std::string& name, std::string_view dependencies, std::string bytes) {
    // Hashed before the bytes are moved away below. versions.txt gets the full digest, the listing
    // only its first kHashDigits digits.
    const std::string version = engine::Sha256Hex(bytes);
    listed.push_back({{"name", name},
                      {"dependencies", Split(dependencies)},
                      {"variants", Json::array()},
                      {"hash", version.substr(0, kHashDigits)}});
    files[folder + "versions.txt"] += fmt::format("{}:{}\n", name, version);
    files[folder + name] = std::move(bytes);
  };
  for (size_t i = 0; i < std::size(kRules); ++i)
    add(kRules[i].name, kRules[i].dependencies, PackAssets(assets, i));
  // Added like the other bundles, so it is in versions.txt and in the listing; the platform file
  // is in neither.
  add(kManifestBundle, "", PackOne("Assets/Manifest.json", AssetsManifest(assets)));
  files[folder + kPlatform] = PackOne("AssetBundleManifest.json", {{"bundles", listed}});
  return files;
}

}  // namespace content
