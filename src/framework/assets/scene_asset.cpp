/*
 * Puts a decoded layout under the scene's root and marks its node with SceneRoot, by which a later
 * single scene finds and destroys it.
 */
#include "framework/assets/scene_asset.h"

#include "engine/layout/layout.h"
#include "engine/scene/scene.h"

namespace game {
namespace {

// Marks the root of a loaded scene.
class SceneRoot final : public Component {};

void DestroyScenes() {
  for (Node& node : Scene::Instance().root().children()) {
    if (node.Get<SceneRoot>()) node.Destroy();
  }
}

}  // namespace

SceneAsset::SceneAsset(const std::string& path, std::string assetBundleName, LoadSceneMode mode)
    : BundleAsset(path, typeid(Layout), std::move(assetBundleName)),
      loadSceneMode(mode),
      sceneName(std::filesystem::path(path).stem().string()) {}

void SceneAsset::Decode(std::string content) {
  BundleAsset::Decode(std::move(content));
  const LayoutPtr layout = As<Layout>();
  if (!layout) throw std::runtime_error("not a layout");
  // Waits until the layout has proved good, so content that is not a layout leaves the present
  // scenes standing. The new node is marked afterwards and escapes this sweep.
  if (loadSceneMode == LoadSceneMode::Single) DestroyScenes();
  node_ = layout->Instantiate(Scene::Instance().root());
  node_->Add<SceneRoot>();
}

void SceneAsset::Unload() {
  if (node_) node_->Destroy();
  BundleAsset::Unload();
}

}  // namespace game
