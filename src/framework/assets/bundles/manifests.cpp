/*
 * Turns the JSON text of the two manifests into checked tables. Each constructor parses the text
 * and runs names, indexes and hashes through the helpers above it; whatever is malformed leaves as
 * an exception, so no half-read manifest comes into being. Afterwards the tables are only read:
 * one lookup finds a bundle's entry, another picks the variant that stands in for a bundle.
 */
#include "framework/assets/bundles/manifests.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/io/file.h"

namespace game {
namespace {

using Json = nlohmann::json;
using Names = std::vector<std::string>;

constexpr size_t kHashDigits = 32;
// Opening a bundle recurses through its dependencies.
constexpr size_t kMostBundles = 1000;

std::string SafeName(const Json& value) {
  std::string name = value.get<std::string>();
  if (!engine::IsSafeRelativePath(name)) throw std::runtime_error("unsafe name " + value.dump());
  return name;
}

const Json::array_t& List(const Json& object, const char* key) {
  return object.at(key).get_ref<const Json::array_t&>();
}

Names SafeNames(const Json& object, const char* key) {
  Names names;
  for (const Json& value : List(object, key)) names.push_back(SafeName(value));
  return names;
}

// With three names, 2 passes and 3 throws. A negative or fractional number is not unsigned to the
// parser, so it throws too.
int IndexInto(const Names& names, const Json& value) {
  if (value.is_number_unsigned() && value.get<size_t>() < names.size()) return value.get<int>();
  throw std::runtime_error("an index is out of range");
}

std::string Hash(const Json& value) {
  std::string hash = value.get<std::string>();
  if (hash.size() == kHashDigits && hash.find_first_not_of("0123456789abcdef") == hash.npos) return hash;
  throw std::runtime_error("malformed hash " + value.dump());
}

std::string_view BaseOf(std::string_view bundle) { return bundle.substr(0, bundle.find('.')); }

std::string_view VariantOf(std::string_view bundle) {
  // Clamped because substr throws on a start beyond the end: "ui" has no dot, so min(3, 2) gives 2
  // and an empty variant.
  return bundle.substr(std::min(BaseOf(bundle).size() + 1, bundle.size()));
}

}  // namespace

AssetsManifest::AssetsManifest(std::string_view json) {
  const Json root = Json::parse(json);
  if (root.contains("downloadURL")) root["downloadURL"].get_to(downloadURL);
  if (root.contains("activeVariants")) root["activeVariants"].get_to(activeVariants);
  // Both name lists come before the assets, whose indexes are checked against them.
  bundles = SafeNames(root, "bundles");
  dirs = SafeNames(root, "dirs");
  for (const Json& row : List(root, "assets")) {
    assets.push_back(
        {IndexInto(bundles, row.at("bundle")), IndexInto(dirs, row.at("dir")), SafeName(row.at("name"))});
  }
}

DependencyManifest::DependencyManifest(std::string_view json) {
  const Json root = Json::parse(json);
  if (List(root, "bundles").size() > kMostBundles) throw std::runtime_error("too many bundles");
  for (const Json& row : List(root, "bundles")) {
    entries_[SafeName(row.at("name"))] = {SafeNames(row, "dependencies"), Hash(row.at("hash"))};
    std::ranges::move(SafeNames(row, "variants"), std::back_inserter(variants_));
  }
}

DependencyManifest::Entry DependencyManifest::EntryOf(const std::string& bundle) const {
  const auto found = entries_.find(bundle);
  return found == entries_.end() ? Entry{} : found->second;
}

std::string DependencyManifest::RemapVariantName(const std::string& bundle,
                                                 const Names& activeVariants) const {
  // The place in the preference list; a variant that is not active gets end(), which ranks behind
  // all others.
  const auto rank = [&](const std::string& name) {
    return std::ranges::find(activeVariants, VariantOf(name));
  };
  const std::string* best = nullptr;
  for (const std::string& variant : variants_) {
    // With "hd" then "sd" active, "ui.sd" ranks 1 and "ui.hd" ranks 0, so "ui.hd" wins. On equal
    // ranks the first listed stays.
    if (BaseOf(variant) == BaseOf(bundle) && (!best || rank(variant) < rank(*best))) best = &variant;
  }
  if (!best) return bundle;
  if (rank(*best) == activeVariants.end()) {
    engine::LogWarning(
        "Ambiguous asset bundle variant chosen because there was no matching active variant: {}", *best);
  }
  return *best;
}

}  // namespace game
