/*
 * Keeps one counted handle for each bundle location and limits how many load at a time. Initialize
 * opens the platform bundle and reads from it the manifest that Open needs for any other. Open
 * picks the variant, and Acquire finds or makes the handle and opens its dependencies by calling
 * Open again. Handles that have to wait go into ready2Load, from which Update moves them to
 * `loading` as slots come free. Update has to run regularly, since it also sweeps the handles.
 */
#include "framework/assets/bundles/bundles.h"

#include <deque>

#include "engine/core/log.h"
#include "framework/assets/bundles/manifests.h"
#include "framework/assets/handle_list.h"

namespace game {
namespace {

struct BundleState : Object {
  // Bundles that depend on each other would keep each other alive.
  ~BundleState() override { bundles.Clear(); }

  // Zero or less lifts the limit, and new bundles then skip the queue.
  int maxLoading = 3;
  HandleList<Bundle> bundles;
  std::deque<BundlePtr> ready2Load;
  std::vector<BundlePtr> loading;
  std::vector<std::string> activeVariants;
  std::vector<Bundles::OverrideDataPathDelegate> overrides;
  std::string dataPath;
  std::optional<DependencyManifest> manifest;
};

BundleState& state() { return Singleton<BundleState>(); }

BundlePtr MakeBundle(const std::string& location, const std::string& hash, bool async) {
  if (IsUrl(location)) return std::make_shared<WebBundle>(location, hash);
  return async ? std::make_shared<BundleAsync>(location) : std::make_shared<Bundle>(location);
}

BundlePtr Open(const std::string& name, bool async);

BundlePtr Acquire(const std::string& name, const DependencyManifest::Entry& entry, bool async) {
  // The folder is put straight before the name, so it has to end in a separator: "data/" and "ui"
  // give "data/ui". As the location is the key, an updated bundle and the built-in one of the same
  // name have separate handles.
  const std::string location = Bundles::GetDataPath(name) + name;
  BundlePtr bundle = state().bundles.Find(location);
  if (!bundle) {
    bundle = MakeBundle(location, entry.hash, async);
    // Added before its dependencies are opened. Bundles that depend on each other then find this
    // handle, where they would otherwise recurse without end.
    state().bundles.Add(bundle);
    // A local file asked for synchronously is opened here. A URL queues even then, since its
    // download takes time anyway.
    const bool waits = state().maxLoading > 0 && (async || IsUrl(location));
    waits ? state().ready2Load.push_back(bundle) : bundle->Load();
    for (const std::string& dependency : entry.dependencies)
      bundle->dependencies.push_back(Open(dependency, async));
  }
  // One count for each call. For a dependency, it belongs to the list it was put in, and
  // ReleaseDependencies gives it back.
  bundle->Retain();
  return bundle;
}

BundlePtr Open(const std::string& name, bool async) {
  const std::optional<DependencyManifest>& manifest = state().manifest;
  if (name.empty() || !manifest) {
    WriteLog(LogLevel::Error,
             name.empty() ? "assetBundleName == null" : "Initialize the bundle manifest first.");
    return nullptr;
  }
  const std::string variant = manifest->RemapVariantName(name, state().activeVariants);
  return Acquire(variant, manifest->EntryOf(variant), async);
}

// Answers what went wrong, if anything did.
std::optional<std::string> ReadManifest(const Bundle& platform) {
  // A bundle that failed to load has its own error, which says more than a failed parse would.
  if (platform.error()) return platform.error();
  try {
    state().manifest = DependencyManifest(platform.Read(DependencyManifest::kPath).value_or(""));
    return std::nullopt;
  } catch (const std::exception& malformed) {
    return fmt::format("{} is damaged: {}", platform.name, malformed.what());
  }
}

void StartWaitingBundles() {
  BundleState& all = state();
  // With a limit of 3, two loading and four waiting, one is started and three stay queued.
  while (!all.ready2Load.empty() && (all.maxLoading <= 0 || std::ssize(all.loading) < all.maxLoading)) {
    const BundlePtr bundle = all.ready2Load.front();
    all.ready2Load.pop_front();
    if (bundle->loadState() != LoadState::Init) continue;  // Hurried or unloaded while it waited.
    bundle->Load();
    all.loading.push_back(bundle);
  }
  // This comes after the loop, so a slot freed here is filled on the next call.
  std::erase_if(all.loading, [](const BundlePtr& b) { return b->loadState() != LoadState::LoadAssetBundle; });
}

}  // namespace

void Bundles::Initialize(std::string path, const std::string& platform, const OnSuccess& onSuccess,
                         const OnError& onError) {
  // Set first, because Acquire builds the location from it.
  state().dataPath = std::move(path);
  // Goes past Open, which would refuse without a manifest. The entry is empty because the manifest
  // that could fill it is inside this very bundle. The callbacks run from a later sweep, after
  // Initialize has returned.
  Acquire(platform, {}, /*async=*/true)->completed.Add(&state(), [=](Asset& bundle) {
    bundle.Release();
    const std::optional<std::string> error = ReadManifest(static_cast<Bundle&>(bundle));
    if (error && onError) onError(*error);
    if (!error && onSuccess) onSuccess();
  });
}

BundlePtr Bundles::Load(const std::string& name) {
  BundlePtr bundle = Open(name, /*async=*/false);
  if (!bundle) return nullptr;
  // The handle may come from an earlier LoadAsync and still be queued or opening. One pass over
  // the dependencies is enough, since the list includes the indirect ones.
  bundle->Hurry();
  std::ranges::for_each(bundle->dependencies, &Bundle::Hurry);
  return bundle;
}

BundlePtr Bundles::LoadAsync(const std::string& name) { return Open(name, /*async=*/true); }

void Bundles::Unload(Bundle& bundle) { state().bundles.Release(bundle); }

void Bundles::Unload(const std::string& location) {
  if (const BundlePtr bundle = state().bundles.Find(location)) Unload(*bundle);
}

void Bundles::Clear() { state().bundles.Clear(); }

void Bundles::Update() {
  StartWaitingBundles();
  state().bundles.Sweep([](Bundle& bundle) { bundle.ReleaseDependencies(); });
}

std::optional<std::vector<std::string>> Bundles::GetAllDependencies(const std::string& name) {
  // Nothing until the manifest has been read.
  return manifest() ? std::optional(manifest()->EntryOf(name).dependencies) : std::nullopt;
}

std::string Bundles::GetDataPath(const std::string& name) {
  for (const OverrideDataPathDelegate& folderOf : state().overrides) {
    // The first override that answers wins, so their order is their priority.
    if (const std::optional<std::string> folder = folderOf(name)) return *folder;
  }
  return dataPath();
}

void Bundles::Log(const std::string& text) { LogInfo("[Bundles]{}", text); }

// Returned by reference, so that callers can change the limit; it is read afresh whenever bundles
// are queued or started.
int& Bundles::MAX_LOAD_SIZE_PERFREME() { return state().maxLoading; }

std::vector<std::string>& Bundles::activeVariants() { return state().activeVariants; }

std::vector<Bundles::OverrideDataPathDelegate>& Bundles::OverrideBaseDownloadingUrl() {
  return state().overrides;
}

const std::string& Bundles::dataPath() { return state().dataPath; }

const DependencyManifest* Bundles::manifest() {
  const auto& manifest = state().manifest;
  return manifest ? &*manifest : nullptr;
}

}  // namespace game
