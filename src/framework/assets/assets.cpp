/*
 * Answers a path with a shared, counted handle of the kind that suits it. Initialize reads the
 * bundle manifest and then the asset manifest, which Adopt turns into the map from path to bundle
 * that MakeAsset consults. Load and LoadAsync go through Acquire, which finds or starts the handle
 * and retains it; the caller gives it back with Unload. OnUpdate sweeps the handles and then the
 * bundles. Until Adopt has run, no path but the manifest's own is known to be in a bundle.
 */
#include "framework/assets/assets.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "framework/assets/bundles/bundle_sources.h"
#include "framework/assets/bundles/manifests.h"
#include "framework/assets/handle_list.h"
#include "framework/assets/utility.h"
#include "framework/assets/web_asset.h"

namespace game {
namespace {

constexpr char kManifestBundle[] = "manifest";

struct AssetState : Object {
  Ref<Assets> sweeper;
  bool connected = false;
  HandleList<Asset> assets;
  std::vector<std::string> bundles;
  // From an asset's full path to an index into `bundles`; Adopt replaces both together.
  std::unordered_map<std::string, int> bundleAssets;
};

AssetState& state() { return Singleton<AssetState>(); }

std::optional<std::string> UpdatedFolderOf(const std::string& bundle) {
  // Nothing here makes Bundles::GetDataPath go on to its next override, and in the end to the
  // built-in folder.
  return IsFile(Utility::GetRelativePath4Update(bundle)) ? std::optional(Utility::updatePath())
                                                         : std::nullopt;
}

void ConnectOnce() {
  // Initialize runs again after an update, and a second pass would add the override and mount the
  // source twice.
  if (std::exchange(state().connected, true)) return;
  Bundles::OverrideBaseDownloadingUrl().emplace_back(UpdatedFolderOf);
  Resources::Instance().Mount(std::make_shared<LoaderSource>());
}

void Adopt(const AssetsManifest& manifest) {
  // An address that is already set wins over the manifest's.
  if (Utility::downloadURL().empty()) Utility::downloadURL() = manifest.downloadURL;
  Bundles::activeVariants() = manifest.activeVariants;
  state().bundles = manifest.bundles;
  state().bundleAssets.clear();
  state().bundleAssets.reserve(manifest.assets.size());
  for (const AssetData& asset : manifest.assets) state().bundleAssets[manifest.PathOf(asset)] = asset.bundle;
  // What was read before now may have come from a built-in bundle that an update replaces.
  Resources::Instance().ForgetLoaded();
  // What was asked for too early was looked for in no bundle, or the wrong one, and would stay null for good.
  state().assets.UnloadIf(
      [](Asset& early) { return !early.asset && Assets::GetAssetBundleName(early.name); });
}

void LoadManifest(const Bundles::OnSuccess& onSuccess, const Bundles::OnError& onError) {
  const AssetPtr handle = Assets::LoadAsync(Utility::AssetsManifestAsset, typeid(AssetsManifest));
  // The listener is in time even if the handle is done already, since `completed` is raised by a
  // sweep and not by the load.
  handle->completed.Add(&state(), [=](Asset& loaded) {
    // Gives back what LoadAsync retained. The manifest's contents are copied by Adopt, so the
    // handle need not stay.
    loaded.Release();
    const auto manifest = loaded.As<AssetsManifest>();
    if (manifest) Adopt(*manifest);
    if (manifest && onSuccess) onSuccess();
    if (!manifest && onError) onError("manifest == null");
  });
}

AssetPtr MakeAsset(const std::string& path, std::type_index type, bool async) {
  // The bundle list is asked first, so a listed path is read from its bundle whatever it looks
  // like.
  if (const std::optional<std::string> bundle = Assets::GetAssetBundleName(path)) {
    return async ? std::make_shared<BundleAssetAsync>(path, type, *bundle)
                 : std::make_shared<BundleAsset>(path, type, *bundle);
  }
  return IsUrl(path) ? std::make_shared<WebAsset>(path, type) : std::make_shared<Asset>(path, type);
}

void Start(const AssetPtr& asset) {
  // Added before it loads, so that a request for the same path made during Load can find this
  // handle.
  state().assets.Add(asset);
  asset->Load();
}

AssetPtr Acquire(const std::string& path, std::type_index type, bool async) {
  if (path.empty()) {
    LogError("invalid path");
    return nullptr;
  }
  AssetPtr asset = state().assets.Find(path);
  // `type` and `async` count only for the request that creates the handle; a later one gets it as
  // it stands.
  if (!asset) Start(asset = MakeAsset(path, type, async));
  asset->Retain();
  return asset;
}

}  // namespace

void Assets::Initialize(const Bundles::OnSuccess& onSuccess, const Bundles::OnError& onError) {
  if (!state().sweeper) state().sweeper = Scene::Instance().root().AddChild("Assets").Add<Assets>();
  if (Utility::dataPath().empty()) Utility::dataPath() = Engine::Instance().contentFolder();
  // Without bundles there is nothing to read, and onSuccess runs before Initialize returns.
  if (!Utility::assetBundleMode()) {
    if (onSuccess) onSuccess();
    return;
  }
  ConnectOnce();
  Bundles::Initialize(
      Utility::GetWebUrlFromDataPath(""), Utility::GetPlatform(), [=] { LoadManifest(onSuccess, onError); },
      onError);
}

void Assets::Clear() {
  // Assets go before bundles, because a bundle asset releases its bundle when it is unloaded.
  state().assets.Clear();
  Bundles::Clear();
  Resources::Instance().ForgetLoaded();
}

AssetPtr Assets::Load(const std::string& path, std::type_index type) {
  return Acquire(path, type, /*async=*/false);
}

AssetPtr Assets::LoadAsync(const std::string& path, std::type_index type) {
  return Acquire(path, type, /*async=*/true);
}

void Assets::Unload(Asset& asset) { state().assets.Release(asset); }

std::shared_ptr<SceneAsset> Assets::LoadScene(const std::string& path, bool async, bool addictive) {
  const std::string bundle = GetAssetBundleName(path).value_or("");
  const LoadSceneMode mode = addictive ? LoadSceneMode::Additive : LoadSceneMode::Single;
  const std::shared_ptr<SceneAsset> scene = async ? std::make_shared<SceneAssetAsync>(path, bundle, mode)
                                                  : std::make_shared<SceneAsset>(path, bundle, mode);
  // There is no lookup first, unlike in Acquire: each call makes a scene handle of its own.
  Start(scene);
  scene->Retain();
  return scene;
}

void Assets::UnloadScene(const std::string& path) {
  if (const AssetPtr scene = state().assets.Find(path)) Unload(*scene);
}

std::optional<std::string> Assets::GetAssetBundleName(const std::string& path) {
  // The manifest has to be found before the map exists, as the map is made from it.
  if (path == Utility::AssetsManifestAsset) return kManifestBundle;
  const auto found = state().bundleAssets.find(path);
  // If the map gives 2 for a path, the answer is bundles[2].
  return found == state().bundleAssets.end() ? std::nullopt : std::optional(state().bundles[found->second]);
}

std::optional<std::vector<std::string>> Assets::GetAllDependencies(const std::string& path) {
  const std::optional<std::string> bundle = GetAssetBundleName(path);
  return bundle ? Bundles::GetAllDependencies(*bundle) : std::nullopt;
}

void Assets::Log(const std::string& text) { LogInfo("[Assets]{}", text); }

void Assets::OnUpdate() {
  // Swept before the bundles, so that a bundle released by an asset here is already given back
  // when Bundles::Update looks at it.
  state().assets.Sweep([](Asset&) {});
  Bundles::Update();
}

}  // namespace game
