#pragma once

#include "framework/assets/bundle_asset.h"

namespace game {

// A single scene takes the place of the scenes before it; an additive one joins them.
enum class LoadSceneMode { Single, Additive };

// A layout that stands at the root of the scene for as long as it is loaded.
class SceneAsset : public BundleAsset {
 public:
  SceneAsset(const std::string& path, std::string assetBundleName, LoadSceneMode mode);

  const LoadSceneMode loadSceneMode;
  const std::string sceneName;

  Node* node() const { return node_.get(); }
  void Unload() override;

 private:
  void Decode(std::string content) override;

  Ref<Node> node_;
};

class SceneAssetAsync final : public SceneAsset {
 public:
  using SceneAsset::SceneAsset;

  void Load() override { LoadInBackground(); }
};

}  // namespace game
