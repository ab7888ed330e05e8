/*
 * Loads an asset in two stages: first its bundle and the bundle's dependencies, then the content
 * inside. Load tries to do both at once, while LoadInBackground leaves the second stage to isDone,
 * which whoever waits has to keep calling. A large manifest adds a third stage, a decoding on
 * another thread whose result TakeDecoded collects.
 */
#include "framework/assets/bundle_asset.h"

#include <utility>

#include "engine/resources/resources.h"
#include "engine/task/off_thread.h"
#include "framework/assets/bundles/bundles.h"
#include "framework/assets/bundles/manifests.h"

namespace game {
namespace {

// How much of an asset's progress its bundles account for.
constexpr float kBundleShare = 0.3f;

}  // namespace

void BundleAsset::Load() {
  bundle_ = Bundles::Load(assetBundleName);
  // The state stays at Init on this path, which isDone and progress count as finished.
  if (BundlesReady()) return Read();
  loadState_ = LoadState::LoadAssetBundle;
}

void BundleAsset::LoadInBackground() {
  inBackground_ = true;
  bundle_ = Bundles::LoadAsync(assetBundleName);
  loadState_ = LoadState::LoadAssetBundle;
}

bool BundleAsset::isDone() {
  // Asked before the state, which is already Loaded while the decoding runs.
  if (decoding_.valid()) return TakeDecoded();
  if (loadState_ != LoadState::LoadAssetBundle) return true;
  const bool ready = BundlesReady();
  const Bundle* failed = FindFailedBundle();
  if (!ready && !failed) return false;
  // Set before reading, so that a later call does not read the asset again.
  loadState_ = LoadState::Loaded;
  failed ? Fail(failed->error().value_or("a bundle it needs failed")) : Read();
  // Read may just have started a decoding, and then the handle is not done yet.
  return !decoding_.valid();
}

bool BundleAsset::TakeDecoded() {
  if (decoding_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
  try {
    // This rethrows what the decoding threw. It also leaves the future invalid, so the next isDone
    // goes by the state again.
    asset = decoding_.get();
  } catch (const std::exception& malformed) {
    Fail(malformed.what());
  }
  return true;
}

bool BundleAsset::BundlesReady() const {
  // No bundle counts as ready, so that Read gets to report the failure instead of the handle
  // waiting for good.
  return !bundle_ || (bundle_->isDone() && std::ranges::all_of(bundle_->dependencies, &Bundle::isDone));
}

const Bundle* BundleAsset::FindFailedBundle() const {
  // Answers null when there is no bundle, and the bundle itself when it is the one that failed.
  if (!bundle_ || bundle_->error()) return bundle_.get();
  const auto found =
      std::ranges::find_if(bundle_->dependencies, [](const BundlePtr& b) { return b->error().has_value(); });
  return found == bundle_->dependencies.end() ? nullptr : found->get();
}

void BundleAsset::Read() {
  if (!bundle_ || !bundle_->assetBundle()) return Fail("assetBundle == null");
  std::optional<std::string> content = bundle_->Read(name);
  if (!content) return Fail("missing or damaged in " + bundle_->name);
  if (inBackground_ && assetType == typeid(AssetsManifest)) {
    decoding_ = StartOffThread([content = std::move(*content)]() -> std::shared_ptr<const Resource> {
      return std::make_shared<AssetsManifest>(content);
    });
    return;
  }
  try {
    Decode(std::move(*content));
  } catch (const std::exception& malformed) {
    Fail(malformed.what());
  }
}

void BundleAsset::Decode(std::string content) {
  asset = assetType == typeid(AssetsManifest) ? std::make_shared<AssetsManifest>(content)
                                              : Resources::Instance().Load(name, std::move(content));
}

float BundleAsset::progress() const {
  if (loadState_ != LoadState::LoadAssetBundle) return 1;
  if (!bundle_) return 0;
  float sum = bundle_->progress();
  for (const BundlePtr& dependency : bundle_->dependencies) sum += dependency->progress();
  // With two dependencies, and progress of 1, 0.5 and 0, this is 0.3 * 1.5 / 3 = 0.15. It jumps to
  // 1 once the state moves on.
  return kBundleShare * sum / static_cast<float>(bundle_->dependencies.size() + 1);
}

void BundleAsset::Unload() {
  // A decoding under way is not wanted any more.
  decoding_ = {};
  // The pointer is cleared along with the release, so a second Unload does not release the bundle
  // twice.
  if (bundle_) std::exchange(bundle_, nullptr)->Release();
  Asset::Unload();
}

}  // namespace game
