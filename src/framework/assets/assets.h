#pragma once

#include "framework/assets/bundles/bundles.h"
#include "framework/assets/scene_asset.h"

namespace game {

// Keeps one counted handle for each path in use. Its one instance sweeps them every frame: it raises their
// `completed`, and unloads those that nobody holds. Most code wants AssetsManager instead.
class Assets final : public Component {
 public:
  // Reads the manifests, preferring updated bundles to built-in ones. After an update: Clear, then this
  // again.
  static void Initialize(const Bundles::OnSuccess& onSuccess, const Bundles::OnError& onError);
  static void Clear();

  // Both retain the path's one handle, whatever type it was first asked for as. Null for an empty path.
  static AssetPtr Load(const std::string& path, std::type_index type);
  static AssetPtr LoadAsync(const std::string& path, std::type_index type);
  static void Unload(Asset& asset);

  static std::shared_ptr<SceneAsset> LoadScene(const std::string& path, bool async, bool addictive);
  static void UnloadScene(const std::string& path);

  // Nothing for a path that no bundle lists.
  static std::optional<std::string> GetAssetBundleName(const std::string& path);
  static std::optional<std::vector<std::string>> GetAllDependencies(const std::string& path);
  static void Log(const std::string& text);

 private:
  void OnUpdate() override;
};

}  // namespace game
